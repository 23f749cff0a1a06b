/*
 * Notes or counts what the game asks of its platform, and answers from fields that a test can set.
 * The services are plain members of one RecordingPlatform, which hands them out as a set and which
 * PlatformTest swaps for a new one on a relaunch.
 */
#include "support/recording_platform.h"

namespace gc {
namespace {

struct FakePing : Ping {
  explicit FakePing(std::optional<int> reported) : time(reported) {}
  std::optional<int> Time() override { return time; }

  std::optional<int> time;
};

}  // namespace

std::unique_ptr<Ping> FakeNetwork::StartPing() {
  ++pings;
  return std::make_unique<FakePing>(pingTime);
}

void RecordingAdMediation::RequestInterstitial(const std::string& unit, const std::string& keywords) {
  Note("RequestInterstitial", unit);
  lastKeywords = keywords;
}

void RecordingAdMediation::RequestRewardedVideo(const std::string& unit, const std::string& keywords) {
  Note("RequestRewardedVideo", unit);
  lastKeywords = keywords;
}

// Knows one impression, the last that was tracked: after Track(a) and Track(b) with different
// JSON, the JSON of a gives nothing.
std::optional<AdImpression> RecordingAdMediation::ReadImpression(const std::string& json) const {
  return lastImpression.json == json ? std::optional(lastImpression) : std::nullopt;
}

void RecordingAdMediation::Track(const AdImpression& impression) {
  // Stored before the event, so that a handler can already read the impression back.
  lastImpression = impression;
  ImpressionTracked.Raise("unit", impression);
}

void RecordingSocialEvents::Initialize(std::function<void()> onCompleted,
                                       std::function<void(bool)> onGameShown) {
  completed = std::move(onCompleted);
  gameShown = std::move(onGameShown);
}

void RecordingSocialEvents::Complete(bool success) {
  // Set first, so that the callback already sees the outcome. Initialize must have come before,
  // since calling an empty std::function throws.
  isInitialized = success;
  completed();
}

std::shared_ptr<const ReviewOperation> RecordingStoreReview::RequestReviewInfo() {
  ++requests;
  return operation;
}

std::shared_ptr<const ReviewOperation> RecordingStoreReview::LaunchReviewFlow(const ReviewInfo&) {
  ++launches;
  return operation;
}

Platform::Services RecordingPlatform::Services() {
  // Each pointer aims at a member but shares ownership of the whole platform, so a service that is
  // still held keeps its platform alive.
  const auto self = shared_from_this();
  return {.device = {self, &device},
          .network = {self, &network},
          .haptics = {self, &haptics},
          .linkOpener = {self, &links},
          .adMediation = {self, &ads},
          .attribution = {self, &attribution},
          .socialEvents = {self, &social},
          .storeReview = {self, &review}};
}

void PlatformTest::Relaunch() {
  EngineTest::Relaunch();
  // The old platform stays alive in `last` until its device and network are copied.
  const auto last = std::exchange(platform, std::make_shared<RecordingPlatform>());
  platform->device = last->device;
  platform->network = last->network;
  platform->Install();
}

}  // namespace gc
