#pragma once

#include <functional>
#include <string>

namespace gc {

enum class RuntimePlatform { Desktop, Android, IPhone };

/// A phone's screen. All zero where the platform does not tell.
struct DisplayInfo {
  float density = 0;
  int densityDpi = 0;
  int widthPixels = 0;
  int heightPixels = 0;
  float scaledDensity = 0;
  float xDpi = 0;
  float yDpi = 0;
};

/// What stays the same for a whole run.
struct DeviceInfo {
  RuntimePlatform platform = RuntimePlatform::Desktop;
  std::string applicationId;
  std::string applicationVersion;
  std::string operatingSystem;
  std::string model;
  std::string uniqueId;  ///< The same in every run of one installation.
  std::string language;  ///< Its English name, such as "English"; "Unknown" when there is none.
  DisplayInfo display;
};

struct AdvertisingIdReply {
  std::string id;  ///< Empty when the device has none.
  bool trackingEnabled = false;
  std::string error;
};

/// The device that the game runs on, and the game as that device knows it.
class Device {
 public:
  virtual ~Device() = default;

  virtual const DeviceInfo& Info() const = 0;

  /// Answers once, on the main thread: within the call or later.
  virtual void RequestAdvertisingId(std::function<void(const AdvertisingIdReply&)> answer) = 0;
};

}  // namespace gc
