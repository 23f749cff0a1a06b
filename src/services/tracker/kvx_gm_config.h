#pragma once

#include <string>
#include <string_view>

#include "engine/core/clock.h"
#include "engine/core/event.h"
#include "engine/storage/settings.h"

namespace gc {

/// Who this installation is, as the tracker gets to know it.
class KvxGmConfig : public Tracked {
 public:
  static constexpr std::string_view kAdjustIdKey = "gmAdjustId";
  static constexpr std::string_view kRefSourceKey = "gmRefSource";
  static constexpr std::string_view kRefCampaignKey = "gmRefCampaign";
  static constexpr std::string_view kRefAdGroupKey = "gmRefAdGroup";
  static constexpr std::string_view kRefCreativeKey = "gmRefCreative";
  static constexpr std::string_view kPushTokenKey = "gmPushToken";
  static constexpr std::string_view kInitialLaunchTimeKey = "gmInitialLaunchTime";
  static constexpr std::string_view kLastActiveAtKey = "gmLastActiveAt";
  static constexpr std::string_view kIsAttributionUpdatedKey = "gmIsAttributionUpdated";
  static constexpr std::string_view kIsPushTokenSentKey = "gmIsPushTokenSent";
  static constexpr std::string_view kDeviceIdKey = "gmDeviceId";
  static constexpr std::string_view kIsFirstSessionKey = "gmIsFirstTime";

  /// The advertising id, and whether tracking is enabled.
  static inline StaticEvent<const std::string&, bool> AdvertisingIdReceived;

  /// Stores the device id and, on the first launch, the date.
  KvxGmConfig(int gameId, std::string secretKey);

  int GameId() const { return _gameId; }
  /// A credential: never to be logged or stored.
  const std::string& SecretKey() const { return _secretKey; }
  /// Empty until the platform has answered.
  const std::string& AdvertisingId() const { return _advertisingId; }
  const std::string& DeviceId() const { return _deviceId; }
  const std::string& DeviceModel() const { return _deviceModel; }
  const std::string& DeviceOs() const { return _deviceOs; }
  const std::string& Language() const { return _language; }
  bool IsFirstSession() const { return _isFirstSession; }

  /// 0 until the server has assigned a test.
  int AbTestId() const { return _abTestId; }
  int AbTestGroup() const { return _abTestGroup; }
  void SetAbTest(int id, int group);

  int PlatformId() const;
  int Environment() const { return 3; }
  float ClientVersion() const;
  /// Whole days since midnight of the first launch.
  int UserAge() const;
  std::string GetNonEmptyRefSource() const;

  // The rest live in the settings store. A text that is not stored reads empty.

  std::string AdjustId() const { return Settings::GetString(kAdjustIdKey); }
  void SetAdjustId(std::string_view id) { Settings::SetString(kAdjustIdKey, id); }
  std::string RefSource() const { return Settings::GetString(kRefSourceKey); }
  void SetRefSource(std::string_view source) { Settings::SetString(kRefSourceKey, source); }
  std::string RefCampaign() const { return Settings::GetString(kRefCampaignKey); }
  void SetRefCampaign(std::string_view campaign) { Settings::SetString(kRefCampaignKey, campaign); }
  std::string RefAdGroup() const { return Settings::GetString(kRefAdGroupKey); }
  void SetRefAdGroup(std::string_view adGroup) { Settings::SetString(kRefAdGroupKey, adGroup); }
  std::string RefCreative() const { return Settings::GetString(kRefCreativeKey); }
  void SetRefCreative(std::string_view creative) { Settings::SetString(kRefCreativeKey, creative); }
  std::string PushToken() const { return Settings::GetString(kPushTokenKey); }
  void SetPushToken(std::string_view token) { Settings::SetString(kPushTokenKey, token); }
  std::string SavedDeviceId() const { return Settings::GetString(kDeviceIdKey); }
  void SetSavedDeviceId(std::string_view id) { Settings::SetString(kDeviceIdKey, id); }

  bool IsAttributionUpdated() const { return Settings::GetInt(kIsAttributionUpdatedKey) == 1; }
  void SetIsAttributionUpdated(bool updated) { Settings::SetInt(kIsAttributionUpdatedKey, updated); }
  bool IsPushTokenSent() const { return Settings::GetInt(kIsPushTokenSentKey) == 1; }
  void SetIsPushTokenSent(bool sent) { Settings::SetInt(kIsPushTokenSentKey, sent); }

  /// Of these two only the date is kept. One that is missing or unreadable reads as now.
  UtcTime InitialLaunchTime() const;
  void SetInitialLaunchTime(UtcTime time);
  UtcTime LastActiveAt() const;
  void SetLastActiveAt(UtcTime time);

 private:
  void FindDeviceId();
  void RequestAdvertisingId();

  int _gameId;
  std::string _secretKey;
  std::string _advertisingId;
  std::string _deviceId;
  std::string _deviceModel;
  std::string _deviceOs;
  std::string _language;
  bool _isFirstSession;
  int _abTestId = 0;
  int _abTestGroup = 0;
};

}  // namespace gc
