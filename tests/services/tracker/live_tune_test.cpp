/*
 * Tests how a render quality is chosen, applied and reported. SetFrameRate feigns the speed of the
 * machine, and Start launches with it and runs past the quick measurement. The snapshot test then
 * plays the longer search by taking a snapshot and applying its result in turn, until the quality
 * settles. The fixture collects the announced qualities and counts completed tunings.
 */
#include "engine/core/screen.h"
#include "services/tracker/kvx_gm.h"
#include "services/tracker/kvx_gm_controller_base.h"
#include "support/fake_tracker.h"

namespace gc {
namespace {

using testing::ElementsAre;

class LiveTuneTest : public TrackerTest {
 protected:
  static KvxGmLiveTune& Tune() { return *KvxGm::LiveTune(); }

  /// Starts at a frame rate, and runs past the quick measurement.
  void Start(double framesPerSecond, const std::string& moreOfTheReply = "") {
    // Start runs once per case, so the qualities of the case before have to go.
    applied.clear();
    SetFrameRate(framesPerSecond);
    tracker.replies["/initialize"] =
        FakeTracker::Welcome(R"({"liveTuneEnabled": true})", "{}", moreOfTheReply);
    CreateHost();
    // Subscribes after the host exists, since the tuner is reached through it, and before any
    // frame runs, so that the first quality is not missed.
    Tune().QualitySettingsApplied.Add(this, [this](int quality) { applied.push_back(quality); });
    Tune().TuningCompleted.Add(this, [this](int, int, LiveTuneSource) { ++completions; });
    Run(5);
  }

  std::vector<int> applied;
  int completions = 0;
};

TEST_F(LiveTuneTest, AStoredQualityComesBeforeTheServersAndThatBeforeAMeasurement) {
  struct Case {
    double framesPerSecond;
    const char* served;
    std::optional<std::pair<const char*, int>> stored;
    std::vector<int> expected;
  };
  // Measured alone, 50 frames per second change nothing, 40 give quality 7 and 20 give 4. A served
  // quality may be text, is limited to 10, and is ignored when it is not a number, so "best" falls
  // back to the measured 4. A stored switch of 0 turns off even the served quality.
  const Case cases[] = {{50, "", {}, {}},
                        {40, "", {}, {7}},
                        {20, "", {}, {4}},
                        {20, R"(, "qualitySetting": "6")", {}, {6}},
                        {20, R"(, "qualitySetting": 12)", {}, {10}},
                        {20, R"(, "qualitySetting": "best")", {}, {4}},
                        {20, R"(, "qualitySetting": 6)", {{"qualitySetting", 2}}, {2}},
                        {20, R"(, "qualitySetting": 6)", {{"LiveTuneEnabled", 0}}, {}}};
  for (const Case& given : cases) {
    Relaunch();
    if (given.stored) Settings::SetInt(given.stored->first, given.stored->second);
    Start(given.framesPerSecond, given.served);
    EXPECT_EQ(applied, given.expected) << given.framesPerSecond << given.served;
  }
}

TEST_F(LiveTuneTest, AQualityChangesTheRenderResolutionButNotTheScreen) {
  Screen::FitTo({1080, 2340});
  Clock::SetTargetFrameRate(120);
  std::vector<int> resolutions;
  KvxGmControllerBase::ResolutionChanged.Add(this, [&](int width, int height) {
    resolutions.insert(resolutions.end(), {width, height});
  });
  Start(60, R"(, "qualitySetting": 1)");

  // Quality 1 halves each side, so 1080 by 2340 is rendered at 540 by 1170 while the screen keeps
  // its size.
  EXPECT_EQ(Screen::RenderScale(), 0.5f);
  EXPECT_EQ(Screen::Size(), Vec2(1080, 2340));
  EXPECT_EQ(Clock::TargetFrameRate(), 60);
  // The served quality must not be stored, because a stored one would outrank whatever the server
  // sends later.
  EXPECT_FALSE(Clock::VerticalSync() || Settings::HasKey("qualitySetting"));
  // No frame runs between this call and the check, which still finds only the first change of
  // resolution.
  Tune().SetQualitySetting(10);
  EXPECT_THAT(resolutions, ElementsAre(540, 1170));
}

TEST_F(LiveTuneTest, TheSnapshotSearchSettlesStoresAndReports) {
  struct Case {
    const char* story;
    std::vector<double> snapshots;
    std::vector<int> tried;
    const char* report;
  };
  // Each snapshot either settles the search or leads to another quality. In "overshoots", 28.5
  // leads to 5, 59.5 then allows 8, and 58.5 confirms it. In "a little worse", the drop from 41.5
  // to 35.5 sends the search back to 10. Rates are reported without their fraction, so 58.5
  // becomes 58.
  const Case cases[] = {
      {"fast enough", {58.5}, {}, "qualitySetting=10 initialFps=58 finalFps=58"},
      {"overshoots", {28.5, 59.5, 58.5}, {5, 8}, "qualitySetting=8 initialFps=28 finalFps=58"},
      {"no change", {41.5, 42.5}, {7}, "qualitySetting=7 initialFps=41 finalFps=42"},
      {"a little worse", {41.5, 35.5}, {7, 10}, "qualitySetting=10 initialFps=41 finalFps=50"},
      {"much worse", {41.5, 25.5, 56.5}, {7, 8}, "qualitySetting=8 initialFps=41 finalFps=56"},
      {"aims for 30", {15.5, 27.5}, {6}, "qualitySetting=6 initialFps=15 finalFps=27"},
  };
  for (const Case& given : cases) {
    SCOPED_TRACE(given.story);
    Relaunch();
    tracker.requests.clear();
    completions = 0;
    // Fast enough for the quick measurement to leave the quality alone, so that only the snapshots
    // decide.
    Start(50.5);
    for (const double framesPerSecond : given.snapshots) {
      EXPECT_FALSE(Tune().IsTuningCompleted());
      SetFrameRate(framesPerSecond);
      Tune().TakeSnapshot(1);
      Run(2);
      // A finished snapshot blocks a further one until its result is applied.
      EXPECT_FALSE(Tune().CanBeTuned());
      Tune().ApplyResult();
    }
    Run(0.5);

    EXPECT_EQ(applied, given.tried);
    // A search that tried nothing still stores the 10 it started from, as it does when it comes
    // back to it.
    EXPECT_EQ(Settings::GetInt("qualitySetting"), given.tried.empty() ? 10 : given.tried.back());
    EXPECT_EQ(completions, 1);
    ASSERT_EQ(tracker.RequestsTo("/performance").size(), 1u);
    EXPECT_EQ(tracker.requests.back().OwnFields(),
              std::string("deviceModel=Test Phone deviceOs=TestOS 1 ") + given.report);
  }
}

TEST(FpsSamplerTest, SkipsOutliersButNeverEverything) {
  EXPECT_THAT(KvxGmFpsSampler::SkipOutliers(std::vector{60, 60, 5, 60}, 1), ElementsAre(60, 60, 60));
  // Two rates in equal numbers lie exactly one standard deviation from their mean: 20 and 61.3
  // have a mean of 40.65 and a deviation of 20.65. Rounding could push every sample over such a
  // limit, so many rates are tried and all six samples must stay.
  for (double rate = 20; rate < 60; rate += 0.7) {
    EXPECT_EQ(KvxGmFpsSampler::SkipOutliers(std::vector{rate, 61.3, rate, 61.3, rate, 61.3}, 1).size(), 6u);
  }
}

}  // namespace
}  // namespace gc
