#include "services/tracker/kvx_gm_game_settings.h"

namespace gc {

void GameSettings::Describe(Fields& fields) {
  fields.Add("appStoreId", appStoreId);
  fields.Add("liveTuneEnabled", liveTuneEnabled);
  fields.Add("persistentProgressEnabled", persistentProgressEnabled);
  fields.Add("subscriptionEnabled", subscriptionEnabled);
  fields.Add("leaderboadEnabled", leaderboadEnabled);
  fields.Add("legacyMarketingEnabled", legacyMarketingEnabled);
}

KvxGmGameSettings::KvxGmGameSettings(std::string appStoreId, bool legacyMarketingEnabled,
                                     bool liveTuneEnabled, bool subscriptionEnabled, bool leaderboardEnabled,
                                     bool persistentProgressEnabled)
    : _appStoreId(std::move(appStoreId)),
      _liveTuneEnabled(liveTuneEnabled),
      _subscriptionEnabled(subscriptionEnabled),
      _leaderboardEnabled(leaderboardEnabled),
      _legacyMarketingEnabled(legacyMarketingEnabled),
      _persistentProgressEnabled(persistentProgressEnabled) {}

void KvxGmGameSettings::Describe(Fields& fields) {
  fields.Add("adjustFirstOpenEvent", _adjustFirstOpenEvent);
  fields.Add("adjustFirstLevelCompletedEvent", _adjustFirstLevelCompletedEvent);
  fields.Add("adjustInterstitialAttemptEvent", _adjustInterstitialAttemptEvent);
  fields.Add("adjustInterstitialShowEvent", _adjustInterstitialShowEvent);
  fields.Add("adjustRewardedShowEvent", _adjustRewardedShowEvent);
  fields.Add("adjustPaymentInitEvent", _adjustPaymentInitEvent);
  fields.Add("adjustGiftEvent", _adjustGiftEvent);
  fields.Add("minClientVersion", _minClientVersion);
  fields.Add("appStoreId", _appStoreId);
  fields.Add("trackProgress", _trackProgress);
  fields.Add("pushEnabled", _pushEnabled);
  fields.Add("liveTuneEnabled", _liveTuneEnabled);
  fields.Add("subscriptionEnabled", _subscriptionEnabled);
  fields.Add("leaderboardEnabled", _leaderboardEnabled);
  fields.Add("legacyMarketingEnabled", _legacyMarketingEnabled);
}

void KvxGmGameSettings::CopyFrom(const KvxGmGameSettings& other) {
  using Self = KvxGmGameSettings;
  for (const auto text : {&Self::_adjustFirstOpenEvent, &Self::_adjustFirstLevelCompletedEvent,
                          &Self::_adjustInterstitialAttemptEvent, &Self::_adjustInterstitialShowEvent,
                          &Self::_adjustRewardedShowEvent, &Self::_adjustPaymentInitEvent,
                          &Self::_adjustGiftEvent, &Self::_appStoreId}) {
    if (other.*text) this->*text = other.*text;
  }
  if (other._minClientVersion != 0) _minClientVersion = other._minClientVersion;

  _trackProgress = other._trackProgress;
  _pushEnabled = other._pushEnabled;
  _liveTuneEnabled = other._liveTuneEnabled;
  _subscriptionEnabled = other._subscriptionEnabled;
  _leaderboardEnabled = other._leaderboardEnabled;
  _legacyMarketingEnabled = other._legacyMarketingEnabled;
}

}  // namespace gc
