/*
 * Ties typed values to the remote settings. Construction stores the default, reads whatever
 * settings have arrived and then subscribes to later deliveries. Both routes run the same update:
 * look for the key, read the value, mark it updated and raise the event.
 */
#include "services/tracker/remote_variable.h"

#include "foundations/kvx_log.h"
#include "services/tracker/kvx_gm.h"

namespace gc {
namespace {

const KvxLog kLog("RemoteVariable", DebugLevels::Info);

// Overloads, so that the template picks the getter by the type of its value. `TryUpdateValue` has
// checked the key before they run.
void Read(const std::string& key, bool& value) { value = KvxGm::RemoteSettings()->GetBool(key, false); }
void Read(const std::string& key, int& value) { value = KvxGm::RemoteSettings()->GetInt(key, 0); }
void Read(const std::string& key, float& value) { value = KvxGm::RemoteSettings()->GetFloat(key, 0); }
void Read(const std::string& key, std::string& value) { value = KvxGm::RemoteSettings()->GetString(key, ""); }

}  // namespace

void RemoteVariable::FollowSettings() {
  if (_remoteKey.empty()) return;
  // Covers a variable made after the settings arrived, which would otherwise wait for the next
  // delivery.
  TryUpdateValue();
  KvxGm::RemoteSettings()->RemoteSettingsReceived.Add(this, [this](bool) { TryUpdateValue(); });
}

void RemoteVariable::TryUpdateValue() {
  if (!KvxGm::RemoteSettings()->IsRemoteSettingsReceived()) return;
  if (!KvxGm::RemoteSettings()->HasKey(_remoteKey)) {
    return kLog.Error(fmt::format("Key: '{}' does not exist in KvxRemoteSettings.", _remoteKey));
  }
  UpdateValue();
  _isUpdated = true;
  ValueUpdated.Raise();
}

template <class T>
RemoteValue<T>::RemoteValue(std::string remoteKey, T defaultValue)
    : RemoteVariable(std::move(remoteKey)), _defaultValue(defaultValue), _value(defaultValue) {
  // Called here and not in the base constructor, where `UpdateValue` is still pure and `_value` is
  // not yet built.
  FollowSettings();
}

template <class T>
std::string RemoteValue<T>::ConvertToString() const {
  if constexpr (std::same_as<T, bool>) {
    return std::string(BoolText(_value));
  } else {
    return fmt::to_string(_value);
  }
}

template <class T>
void RemoteValue<T>::UpdateValue() {
  Read(RemoteKey(), _value);
}

template class RemoteValue<bool>;
template class RemoteValue<int>;
template class RemoteValue<float>;
template class RemoteValue<std::string>;

}  // namespace gc
