#pragma once

#include "services/tracker/kvx_gm.h"

namespace gc {

/// The remote settings of the tracker's reply, or the stored copy of the last ones while there is no reply.
class KvxGmRemoteSettings : public KvxRemoteSettingsProvider {
 public:
  /// Both the member of the reply and the key of the stored copy. Each holds the text of a JSON object.
  static constexpr std::string_view kRemoteSettingsKey = "settings";

  KvxGmRemoteSettings();

  void InitializeInOfflineMode();

  bool HasKey(std::string_view key) const override;
  int GetInt(std::string_view key, int defaultValue) const override;
  float GetFloat(std::string_view key, float defaultValue) const override;
  bool GetBool(std::string_view key, bool defaultValue) const override;
  std::string GetString(std::string_view key, std::string_view defaultValue) const override;
  KorvaxUtils::JsonObject GetObject(std::string_view key,
                                    const KorvaxUtils::JsonObject& defaultValue) const override;

 private:
  void KvxGmOnInitialized(const KorvaxUtils::JsonObject& parameters, const KvxGmGameSettings& gameSettings);
  void KvxGmOnStatusChanged(KvxGm::InitializationStatus status);

  void Receive(const std::string& text);
  /// Null for a missing key, and before settings were received.
  const KorvaxUtils::JsonValue* Find(std::string_view key) const;
  template <class T>
  T Parse(std::string_view key, T defaultValue) const;
  KorvaxUtils::JsonArray GetList(std::string_view key) const override;

  KorvaxUtils::JsonValue _settings;  ///< Anything but an object holds no keys.
};

}  // namespace gc
