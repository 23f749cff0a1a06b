#pragma once

#include <functional>
#include <optional>
#include <string>

namespace gc {

enum class AttributionEnvironment { Sandbox = 0, Production = 1 };
enum class AttributionLogLevel { Verbose = 1, Debug, Info, Warn, Error, Assert, Suppress };

/// Where an installation came from.
struct AttributionRecord {
  std::string adid;
  std::string network;
  std::string campaign;
  std::string adGroup;
  std::string creative;
  std::string trackerName;
  std::string clickLabel;
  std::string trackerToken;
};

struct AttributionConfig {
  std::string appToken;  ///< Never to be logged.
  AttributionEnvironment environment = AttributionEnvironment::Production;
  bool allowSuppressLogLevel = false;
  AttributionLogLevel logLevel = AttributionLogLevel::Info;
  bool sendInBackground = false;
  bool eventBuffering = false;
  bool launchDeferredDeeplink = false;

  /// May be called on any thread. The other callbacks arrive on the main thread. Each may be empty.
  std::function<void(const std::optional<AttributionRecord>&)> attributionChanged;
  std::function<void(const std::string& path)> deferredDeeplink;
  std::function<void()> sessionSucceeded;
  std::function<void()> sessionFailed;
};

/// The service that tells where an installation came from and counts what it does afterwards.
class Attribution {
 public:
  virtual ~Attribution() = default;

  virtual void Start(const AttributionConfig& config) = 0;
  virtual void TrackEvent(const std::string& token) = 0;
  virtual void TrackAdRevenue(const std::string& source, const std::string& impressionJson) = 0;
  virtual std::string CurrentId() const = 0;
};

}  // namespace gc
