#pragma once

#include <optional>
#include <string>

#include "engine/content/fields.h"

namespace gc {

/// The host's editor values for the tracker client.
struct GameSettings {
  void Describe(Fields& fields);

  std::string appStoreId;  ///< Used on iPhone only.
  bool liveTuneEnabled = false;
  bool persistentProgressEnabled = false;
  bool subscriptionEnabled = false;
  bool leaderboadEnabled = false;
  bool legacyMarketingEnabled = true;
};

/// The settings in force: the host's at first, then merged with the server's. A text that was never set reads
/// empty.
class KvxGmGameSettings {
 public:
  KvxGmGameSettings() = default;
  KvxGmGameSettings(std::string appStoreId, bool legacyMarketingEnabled, bool liveTuneEnabled,
                    bool subscriptionEnabled, bool leaderboardEnabled, bool persistentProgressEnabled);

  /// The members of the server's "gameSettings".
  void Describe(Fields& fields);

  /// Takes the texts that `other` has set, its minimum version unless that is 0, and all of the server's
  /// switches.
  void CopyFrom(const KvxGmGameSettings& other);

  std::string AdjustFirstOpenEventToken() const { return _adjustFirstOpenEvent.value_or(""); }
  std::string AdjustFirstLevelCompletedEvent() const { return _adjustFirstLevelCompletedEvent.value_or(""); }
  std::string AdjustInterstitialAttemptEvent() const { return _adjustInterstitialAttemptEvent.value_or(""); }
  std::string AdjustInterstitialShowEvent() const { return _adjustInterstitialShowEvent.value_or(""); }
  std::string AdjustRewardedShowEvent() const { return _adjustRewardedShowEvent.value_or(""); }
  std::string AdjustPaymentInitEventToken() const { return _adjustPaymentInitEvent.value_or(""); }
  std::string AdjustGiftEventToken() const { return _adjustGiftEvent.value_or(""); }
  std::string AppStoreId() const { return _appStoreId.value_or(""); }
  float MinClientVersion() const { return _minClientVersion; }

  bool TrackProgress() const { return _trackProgress; }
  bool PushEnabled() const { return _pushEnabled; }
  bool LiveTuneEnabled() const { return _liveTuneEnabled; }
  bool SubscriptionEnabled() const { return _subscriptionEnabled; }
  bool LeaderboardEnabled() const { return _leaderboardEnabled; }
  bool LegacyMarketingEnabled() const { return _legacyMarketingEnabled; }
  /// The host's alone to decide.
  bool PersistentProgressEnabled() const { return _persistentProgressEnabled; }

 private:
  std::optional<std::string> _adjustFirstOpenEvent;
  std::optional<std::string> _adjustFirstLevelCompletedEvent;
  std::optional<std::string> _adjustInterstitialAttemptEvent;
  std::optional<std::string> _adjustInterstitialShowEvent;
  std::optional<std::string> _adjustRewardedShowEvent;
  std::optional<std::string> _adjustPaymentInitEvent;
  std::optional<std::string> _adjustGiftEvent;
  std::optional<std::string> _appStoreId;
  float _minClientVersion = 0;
  bool _trackProgress = false;
  bool _pushEnabled = false;
  bool _liveTuneEnabled = false;
  bool _subscriptionEnabled = false;
  bool _leaderboardEnabled = false;
  bool _legacyMarketingEnabled = false;
  bool _persistentProgressEnabled = false;
};

}  // namespace gc
