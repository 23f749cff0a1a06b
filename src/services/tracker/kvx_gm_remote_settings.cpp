#include "services/tracker/kvx_gm_remote_settings.h"

#include "engine/storage/settings.h"

namespace gc {

using namespace KorvaxUtils;

KvxGmRemoteSettings::KvxGmRemoteSettings() {
  KvxGm::Initialized.AddOnce(this, &KvxGmRemoteSettings::KvxGmOnInitialized);
  KvxGm::StatusChanged.Add(this, &KvxGmRemoteSettings::KvxGmOnStatusChanged);
}

void KvxGmRemoteSettings::KvxGmOnInitialized(const JsonObject& parameters, const KvxGmGameSettings&) {
  KvxGm::StatusChanged.RemoveAll(this);

  const auto member = parameters.find(kRemoteSettingsKey);
  const std::string* text = member == parameters.end() ? nullptr : member->second.As<std::string>();
  if (!text) {
    _log.Debug("Server did NOT return any RemoteSettings");
    return SetRemoteSettingsReceived(false);
  }
  Settings::SetString(kRemoteSettingsKey, *text);
  Receive(*text);
}

void KvxGmRemoteSettings::KvxGmOnStatusChanged(KvxGm::InitializationStatus status) {
  using enum KvxGm::InitializationStatus;
  if (status != WaitingToConnectInternet && status != Failed) return;
  KvxGm::StatusChanged.RemoveAll(this);
  InitializeInOfflineMode();
}

void KvxGmRemoteSettings::InitializeInOfflineMode() {
  if (!Settings::HasKey(kRemoteSettingsKey)) return SetRemoteSettingsReceived(false);
  Receive(Settings::GetString(kRemoteSettingsKey));
}

void KvxGmRemoteSettings::Receive(const std::string& text) {
  try {
    _settings = Json::Deserialize(text);
  } catch (const JsonParseError&) {
    _settings = {};
  }
  SetRemoteSettingsReceived(true);
}

const JsonValue* KvxGmRemoteSettings::Find(std::string_view key) const {
  if (IsRemoteSettingsReceived()) return _settings.Find(key);
  _log.Error("KvxRemoteSettings did NOT received!");
  return nullptr;
}

template <class T>
T KvxGmRemoteSettings::Parse(std::string_view key, T defaultValue) const {
  const JsonValue* value = Find(key);
  return value ? JsonText::Parse<T>(*value).value_or(T()) : defaultValue;
}

bool KvxGmRemoteSettings::HasKey(std::string_view key) const { return Find(key) != nullptr; }
int KvxGmRemoteSettings::GetInt(std::string_view key, int defaultValue) const {
  return Parse(key, defaultValue);
}

float KvxGmRemoteSettings::GetFloat(std::string_view key, float defaultValue) const {
  return Parse(key, defaultValue);
}

bool KvxGmRemoteSettings::GetBool(std::string_view key, bool defaultValue) const {
  return Parse(key, defaultValue);
}

std::string KvxGmRemoteSettings::GetString(std::string_view key, std::string_view defaultValue) const {
  const JsonValue* value = Find(key);
  return (value ? JsonText::Of(*value) : std::nullopt).value_or(std::string(defaultValue));
}

JsonObject KvxGmRemoteSettings::GetObject(std::string_view key, const JsonObject& defaultValue) const {
  const JsonValue* value = Find(key);
  const JsonObject* object = value ? value->As<JsonObject>() : nullptr;
  return object ? *object : defaultValue;
}

JsonArray KvxGmRemoteSettings::GetList(std::string_view key) const {
  const JsonValue* value = Find(key);
  if (!value) return {};
  if (const auto* list = value->As<JsonArray>()) return *list;
  _log.Error("Incoming object is NOT list!!!!");
  return {};
}

}  // namespace gc
