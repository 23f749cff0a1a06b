#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ad_mediation.h"
#include "platform/attribution.h"
#include "platform/device.h"
#include "platform/haptics.h"
#include "platform/link_opener.h"
#include "platform/network.h"
#include "platform/platform.h"
#include "platform/social_events.h"
#include "platform/store_review.h"
#include "support/engine_test.h"

namespace gc {

struct FakeDevice : Device {
  const DeviceInfo& Info() const override { return info; }
  void RequestAdvertisingId(std::function<void(const AdvertisingIdReply&)> answer) override {
    answer(advertising);
  }

  DeviceInfo info{.applicationId = "com.korvax.greencounter",
                  .applicationVersion = "1.0",
                  .operatingSystem = "TestOS 1",
                  .model = "Test Phone",
                  .uniqueId = "0123456789abcdef",
                  .language = "English"};
  AdvertisingIdReply advertising;
};

struct FakeNetwork : Network {
  Reachability CurrentReachability() const override { return reachability; }
  std::unique_ptr<Ping> StartPing() override;

  Reachability reachability = Reachability::ViaLocalAreaNetwork;
  std::optional<int> pingTime = 10;  ///< What the next pings report at once; empty for no answer.
  int pings = 0;
};

struct RecordingHaptics : Haptics {
  void PerformFeedback(int key) override { feedback.push_back(key); }
  void Vibrate() override { ++vibrations; }

  std::vector<int> feedback;
  int vibrations = 0;
};

struct RecordingLinkOpener : LinkOpener {
  void Open(const std::string& url) override { opened.push_back(url); }

  std::vector<std::string> opened;
};

/// Notes each call as a line, such as "RequestBanner unit", and answers none: the test raises the events.
struct RecordingAdMediation : AdMediation {
  bool IsInitialized() const override { return config.has_value(); }
  void Initialize(const AdMediationConfig& given) override { config = given; }
  void SetLogging(bool) override {}
  void EnableLocationSupport(bool) override {}
  void LoadNetworkPlugins(AdKind, const std::vector<std::string>&) override {}
  void RequestBanner(const std::string& unit, BannerPosition, int, int) override {
    Note("RequestBanner", unit);
  }
  void RequestInterstitial(const std::string& unit, const std::string& keywords) override;
  void RequestRewardedVideo(const std::string& unit, const std::string& keywords) override;
  void ShowBanner(const std::string& unit, bool visible) override {
    Note(visible ? "ShowBanner" : "HideBanner", unit);
  }
  void SetBannerAutoRefresh(const std::string&, bool enabled) override { isRefreshing = enabled; }
  void ShowInterstitial(const std::string& unit) override { Note("ShowInterstitial", unit); }
  void ShowRewardedVideo(const std::string& unit) override { Note("ShowRewardedVideo", unit); }
  std::string RevenueSource() const override { return "recorded"; }
  std::optional<AdImpression> ReadImpression(const std::string& json) const override;

  void Note(std::string_view call, const std::string& unit) {
    calls.push_back(fmt::format("{} {}", call, unit));
  }
  std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }
  /// Raises the impression event, and will read its JSON back.
  void Track(const AdImpression& impression);

  std::optional<AdMediationConfig> config;
  std::vector<std::string> calls;
  std::string lastKeywords;
  AdImpression lastImpression;
  bool isRefreshing = false;
};

struct RecordingAttribution : Attribution {
  void Start(const AttributionConfig& config) override { starts.push_back(config); }
  void TrackEvent(const std::string& token) override { events.push_back(token); }
  void TrackAdRevenue(const std::string&, const std::string& json) override { revenue.push_back(json); }
  std::string CurrentId() const override { return "current-id"; }

  std::vector<AttributionConfig> starts;
  std::vector<std::string> events;
  std::vector<std::string> revenue;
};

/// Stays uninitialised until the test calls `Complete`.
struct RecordingSocialEvents : SocialEvents {
  bool IsInitialized() const override { return isInitialized; }
  void Initialize(std::function<void()> onCompleted, std::function<void(bool)> onGameShown) override;
  void ActivateApp() override { ++activations; }
  void LogEvent(const SocialEvent& event) override { events.push_back(event); }

  void Complete(bool success);

  bool isInitialized = false;
  int activations = 0;
  std::function<void()> completed;
  std::function<void(bool)> gameShown;
  std::vector<SocialEvent> events;
};

struct RecordingStoreReview : StoreReview {
  std::shared_ptr<const ReviewOperation> RequestReviewInfo() override;
  std::shared_ptr<const ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) override;

  /// What every operation gives; the test may finish or fail it later.
  std::shared_ptr<ReviewOperation> operation =
      std::make_shared<ReviewOperation>(ReviewOperation{.isDone = true});
  int requests = 0;
  int launches = 0;
};

/// A platform that notes what the game asks of it, and that a test can set up and answer through.
struct RecordingPlatform : std::enable_shared_from_this<RecordingPlatform> {
  /// These as a set that shares in this, which must be held by a `std::shared_ptr`.
  Platform::Services Services();
  void Install() { Platform::Install(Services()); }

  FakeDevice device;
  FakeNetwork network;
  RecordingHaptics haptics;
  RecordingLinkOpener links;
  RecordingAdMediation ads;
  RecordingAttribution attribution;
  RecordingSocialEvents social;
  RecordingStoreReview review;
};

/// An `EngineTest` on a recording platform: `platform->network.reachability = ...`.
class PlatformTest : public EngineTest {
 public:
  PlatformTest() { platform->Install(); }

  /// The device and its network stay as they are; the other services start afresh, as in a new process.
  void Relaunch();

  std::shared_ptr<RecordingPlatform> platform = std::make_shared<RecordingPlatform>();
};

}  // namespace gc
