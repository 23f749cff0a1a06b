/*
 * Feeds a recorded platform with network states and ping times and collects the answers of the
 * connection controller as a list of booleans. Time passes only through Run and RunUntil, so a
 * test changes the platform first and then lets the controller notice. The date tests at the end
 * need no platform.
 */
#include "foundations/date_time_extensions.h"
#include "foundations/internet_connection_controller.h"
#include "support/recording_platform.h"

namespace gc {
namespace {

using namespace InternetConnectionController;
using testing::ElementsAre;

class Connectivity : public PlatformTest {
 public:
  void StartPing(std::optional<int> time) {
    // No value stands for a ping that gets no answer.
    platform->network.pingTime = time;
    PingGoogle({this, [this](bool reachable) { answers.push_back(reachable); }});
  }

  std::vector<bool> answers;
};

TEST_F(Connectivity, ReportsEachChangeOnceAndRunsWaitingActionsOnce) {
  int runs = 0;
  StatusChanged.Add(this, [&](bool online) { answers.push_back(online); });
  DoAfterConnectionAvailable({this, [&] { ++runs; }});
  EXPECT_FALSE(HasConnection());

  Initialize();
  EXPECT_EQ(runs, 1);
  for (const Reachability next :
       {Reachability::ViaCarrierDataNetwork, Reachability::NotReachable, Reachability::ViaLocalAreaNetwork}) {
    platform->network.reachability = next;
    Run(1.1);
  }
  // Going over to the carrier's network keeps the game online, so it is not reported.
  EXPECT_THAT(answers, ElementsAre(true, false, true));
  EXPECT_EQ(runs, 1);
}

TEST_F(Connectivity, OnlyAQuickPingSucceeds) {
  for (const std::optional<int> time : {std::optional(30), {100}, {150}, {-1}, {}}) {
    StartPing(time);
    StartPing(time);  // Refused.
    Run(0.2);
  }
  // Ten calls give five answers, since the second of each pair meets a ping under way. 100 still
  // succeeds and 150 does not.
  EXPECT_THAT(answers, ElementsAre(true, true, false, false, false));
}

TEST_F(Connectivity, APingCloseBehindAnotherStillTimesOut) {
  StartPing(5);
  ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }));
  // Begun right after the first answer, this ping needs a full timeout of its own.
  StartPing(std::nullopt);
  Run(0.2);
  EXPECT_THAT(answers, ElementsAre(true, false));
}

TEST(Dates, ComeFromUnixTimestamps) {
  using namespace DateTimeExtensions;
  EXPECT_EQ(ToGeneralText(FromUnixTimestamp(0)), "01/01/0001 00:00:00");
  EXPECT_EQ(FromUnixTimestamp(std::int64_t{-5}), kMinDate);
  EXPECT_EQ(ToGeneralText(FromUnixTimestamp(1'700'000'000)), "11/14/2023 22:13:20");
  // A 64-bit argument counts milliseconds and a plain int seconds: 1500 ms less 1 s is 500 ms.
  EXPECT_EQ(FromUnixTimestamp(std::int64_t{1500}) - FromUnixTimestamp(1), std::chrono::milliseconds(500));
  EXPECT_EQ(ToGeneralText(FromUnixTimestamp(INT64_MAX)), "12/31/9999 23:59:59");
}

}  // namespace
}  // namespace gc
