#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "foundations/json.h"
#include "foundations/kvx_log.h"
#include "services/tracker/json_text.h"

namespace gc {

/// Named settings that the publisher can change without a new version of the game. Game code reads them
/// through remote variables (remote_variable.h).
///
/// A getter gives its default for a missing key, and before settings were received. A value that is there but
/// does not parse reads as 0 or false, not as the default.
class KvxRemoteSettingsProvider : public Tracked {
 public:
  /// Both tell whether settings were received, and are raised at each delivery: `RemoteSettingsReceived` at
  /// once, `Initialized` a physics step's time later.
  Event<bool> RemoteSettingsReceived;
  Event<bool> Initialized;

  bool IsInitialized() const { return _isInitialized; }
  bool IsRemoteSettingsReceived() const { return _isRemoteSettingsReceived; }

  void DoAfterInitialized(Action<> action);
  void SetRemoteSettingsReceived(bool isSuccess);

  virtual bool HasKey(std::string_view key) const = 0;
  virtual int GetInt(std::string_view key, int defaultValue) const = 0;
  virtual float GetFloat(std::string_view key, float defaultValue) const = 0;
  virtual bool GetBool(std::string_view key, bool defaultValue) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;
  virtual KorvaxUtils::JsonObject GetObject(std::string_view key,
                                            const KorvaxUtils::JsonObject& defaultValue) const = 0;

  /// The elements that can be converted to a `T`; the default when there are none.
  template <class T>
  std::vector<T> GetArray(std::string_view key, const std::vector<T>& defaultValue) const {
    std::vector<T> converted;
    for (const KorvaxUtils::JsonValue& element : GetList(key)) {
      if (const std::optional<T> value = JsonText::Convert<T>(element)) converted.push_back(*value);
    }
    return converted.empty() ? defaultValue : converted;
  }

 protected:
  /// Empty when there is no list under the key.
  virtual KorvaxUtils::JsonArray GetList(std::string_view key) const = 0;

  const KvxLog _log{"KvxRemoteSettingsProvider", DebugLevels::Info};

 private:
  bool _isInitialized = false;
  bool _isRemoteSettingsReceived = false;
};

}  // namespace gc
