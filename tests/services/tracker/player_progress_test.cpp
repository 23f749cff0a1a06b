/*
 * Tests how the time and outcome of each level are recorded, kept in the settings and delivered to
 * the tracker. PlayLevel plays one step, TakeBatches turns the deliveries since its last call into
 * short texts, and Restart goes through a quit and a new launch. Waiting steps with the same name
 * and status are merged by adding up their counts and durations, so "L001/0:2,5" stands for two
 * attempts of 5 s together.
 */
#include "engine/storage/json_mapping.h"
#include "services/tracker/kvx_gm.h"
#include "support/fake_tracker.h"

namespace gc {
namespace {

using testing::ElementsAre;

constexpr char kPath[] = "/updatePlayerProgress";

// Gives the list of steps a name, because a request carries a bare array and the mapping reads an
// object.
struct Batch {
  void Describe(Fields& fields) { fields.Add("steps", steps); }

  std::vector<PlayerProgress> steps;
};

class PlayerProgressTest : public TrackerTest {
 protected:
  // Marks the game's start as already reported, so that the tests see only levels.
  PlayerProgressTest() { Settings::SetInt("gmProgressGameStart", 1); }

  static KvxGmPlayerProgress& Progress() { return *KvxGm::PlayerProgress(); }

  void PlayLevel(double seconds, int status) {
    Progress().StartProgress();
    Run(seconds);
    Progress().StopProgress(status);
  }

  /// Each batch sent since the last call, with its steps as "name/status:count,seconds".
  std::vector<std::string> TakeBatches() {
    std::vector<std::string> batches;
    for (const FakeTracker::Request& request : tracker.RequestsTo(kPath)) {
      const Batch batch =
          JsonMapping::FromJson<Batch>("{\"steps\":" + request.Field("progress") + "}").value();
      std::vector<std::string> steps;
      for (const PlayerProgress& step : batch.steps) {
        steps.push_back(
            fmt::format("{}/{}:{},{}", step.stepName, step.status, step.stepCount, step.stepDuration));
      }
      batches.push_back(fmt::to_string(fmt::join(steps, " ")));
    }
    // Forgets requests of every kind and not just the progress ones.
    tracker.requests.clear();
    return batches;
  }

  /// Quits, and starts again with a server that takes everything.
  void Restart() {
    App().Quit();
    Relaunch();
    // Drops old requests and withheld replies, so that what is read afterwards was sent by the new
    // run.
    tracker = {};
    OpenGate();
    Run(0.2);
  }
};

TEST_F(PlayerProgressTest, TimesTheFirstStartAndEachLevelWhileTheGameIsInFront) {
  // Removes the fixture's mark as well, so the start of the game is timed: 2 s until the first
  // level begins.
  Settings::DeleteAll();
  OpenGate();
  Run(2);
  PlayLevel(3, 0);
  Progress().StartProgress();
  // Only this second and the one after the pause count. The 20 s without focus and the 20 s paused
  // are left out, which makes 2 s.
  Run(1);
  App().SetFocused(false);
  Run(20);
  App().SetFocused(true);
  App().SetPaused(true);
  Run(20);
  App().SetPaused(false);
  Run(1);
  Progress().StopProgress(1);
  PlayLevel(1, 1);
  Run(0.2);

  EXPECT_EQ(tracker.RequestsTo(kPath).at(0).OwnFields(),
            R"(playerId=42 progress=[{"stepName":"GameStart","stepCount":1,"stepDuration":2,"status":1}])");
  // A level left with status 0 is played again under its name, while status 1 moves on to the
  // next.
  EXPECT_THAT(TakeBatches(), ElementsAre("GameStart/1:1,2", "L001/0:1,3", "L001/1:1,2", "L002/1:1,1"));
}

TEST_F(PlayerProgressTest, OnlyAFailedDeliveryIsSentAgain) {
  // A negative return code, an unreadable body, a refused connection and a server error are worth
  // another try. A 400 with a positive code or a reply without a code ends the matter, since the
  // same steps would only be answered the same way.
  const std::pair<HttpReply, bool> cases[] = {{{200, R"({"ServerReturnCode": -1})"}, true},
                                              {{200, "rubbish"}, true},
                                              {{0, "", "refused"}, true},
                                              {{500, R"({"ServerReturnCode": 0})"}, true},
                                              {{400, R"({"ServerReturnCode": 3})"}, false},
                                              {{200, "{}"}, false}};
  OpenGate();
  for (const auto& [reply, isSentAgain] : cases) {
    SCOPED_TRACE(reply.text);
    tracker.replies[kPath] = reply;
    PlayLevel(1, 0);
    Run(9);
    // An undelivered batch stays in the settings until it gets through.
    EXPECT_EQ(Settings::HasKey("gmPlayerProgress"), isSentAgain);
    tracker.replies.erase(kPath);
    Run(20);
    // The repeated batch must equal the first one, with nothing counted twice.
    EXPECT_EQ(TakeBatches(), std::vector<std::string>(isSentAgain ? 2 : 1, "L001/0:1,1"));
  }
}

TEST_F(PlayerProgressTest, StepsThatEndDuringASendFollowItMerged) {
  OpenGate();
  // Without a reply the first send stays open, so the next two levels have to wait behind it.
  tracker.replies[kPath].reset();
  for (const double seconds : {1, 2, 3}) PlayLevel(seconds, 0);
  tracker.replies.erase(kPath);
  Run(0.2);
  // The waiting attempts of 2 s and 3 s become one step, while the batch already on its way is
  // left as it was.
  EXPECT_THAT(TakeBatches(), ElementsAre("L001/0:1,1", "L001/0:2,5"));
}

TEST_F(PlayerProgressTest, AQuitLosesNoStepThatWaitsBehindASend) {
  // The send is still under way at the quit, or has timed out.
  for (const double secondsBeforeQuit : {0, 12}) {
    // Only the first round needs this, because Restart leaves a running game behind.
    if (!KvxGm::PlayerProgress()) OpenGate();
    tracker.replies[kPath].reset();
    PlayLevel(1, 0);
    PlayLevel(2, 0);
    Run(secondsBeforeQuit);
    Restart();
    // The unanswered step returns to the waiting one, and 1 s and 2 s go out together as 3 s.
    EXPECT_THAT(TakeBatches(), ElementsAre("L001/0:2,3"));
    EXPECT_FALSE(Settings::HasKey("gmPlayerProgress"));
  }
}

TEST_F(PlayerProgressTest, StepsBeforeAcceptanceAreStoredAndSentOnce) {
  platform->network.reachability = Reachability::NotReachable;
  OpenGate();
  PlayLevel(1, 1);
  PlayLevel(0, 0);
  Run(0.1);
  // Keys and values are parallel lists, and a key is the step's name followed by its status:
  // "L001" with 1 gives "L0011".
  EXPECT_EQ(
      Settings::GetString("gmPlayerProgress"),
      R"({"m_keys":["L0011","L0020"],"m_values":[{"stepName":"L001","stepCount":1,"stepDuration":1,"status":1},)"
      R"({"stepName":"L002","stepCount":1,"stepDuration":0,"status":0}]})");

  PlayLevel(1, 0);
  platform->network.reachability = Reachability::ViaLocalAreaNetwork;
  Run(15);
  // The stored attempt of 0 s merges with the later one of 1 s, and everything leaves in a single
  // batch.
  EXPECT_THAT(TakeBatches(), ElementsAre("L001/1:1,1 L002/0:2,1"));
}

TEST_F(PlayerProgressTest, ARunningStepGoesOnAfterARestart) {
  OpenGate();
  Progress().StartProgress();
  Run(3);
  Restart();
  Run(5);
  // Takes up the step that the quit interrupted: 3 s before it and 2 s now make 5 s. The time in
  // between does not count.
  PlayLevel(2, 1);
  Run(0.2);
  EXPECT_THAT(TakeBatches(), ElementsAre("L001/1:1,5"));
}

TEST_F(PlayerProgressTest, AServerThatTracksNoProgressHasItAllDiscarded) {
  Settings::SetString("gmPlayerProgress", R"({"m_keys":["L0011"],"m_values":[{"stepName":"L001"}]})");
  // Unreadable progress must neither stop the launch nor stay behind.
  Settings::SetString("gmNonFinalizedPlayerProgress", "damaged");
  // A reply without any game settings leaves progress tracking off.
  tracker.replies["/initialize"] = FakeTracker::Welcome("{}");
  OpenGate();
  PlayLevel(1, 1);
  Run(15);
  EXPECT_TRUE(TakeBatches().empty());
  // Both the finished steps and the running one have to go, including those stored by an earlier
  // run.
  EXPECT_FALSE(Settings::HasKey("gmPlayerProgress") || Settings::HasKey("gmNonFinalizedPlayerProgress"));
}

}  // namespace
}  // namespace gc
