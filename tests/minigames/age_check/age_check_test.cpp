/*
 * Plays level 8 with customers whose ages the test sets, and follows the job's result through the
 * static Completed event. Each verdict waits for the customer to reach the order position, sets
 * the age, and then taps a button twice, so a second tap that counted would spoil the result.
 */
#include "game/loaders/level_loading_behaviour.h"
#include "minigames/age_check/take_order_with_age_job.h"
#include "support/game_test.h"

namespace gc {
namespace {

class AgeCheckTest : public GameTest {
 protected:
  /// Judges the next customer, as one of that age.
  void Judge(int age, std::string_view button) {
    const Ref<TakeOrderWithAgeJob> job = CurrentJob<TakeOrderWithAgeJob>();
    ASSERT_TRUE(RunUntil([&] { return job->IsCustomerAtOrderPosition(); }));
    // The cast is unchecked, so the customers of this level must carry CasualCustomerData.
    static_cast<CasualCustomerData&>(*job->CurrentCustomer()->Data()).Age = age;
    Run(0.3);
    // The second tap falls on a button that is shrinking away.
    const Vec2 pixel = PixelOf(*job->Object().Find(button));
    finger.Tap(pixel);
    finger.Tap(pixel);
  }
};

TEST_F(AgeCheckTest, TwentyOneIsOfAgeAndTwentyIsNot) {
  std::optional<bool> result;
  JobBehaviour::Completed.Add(this, [&](JobBehaviour&, bool success) { result = success; });
  Play(8);
  Judge(21, "Accept");
  Judge(20, "Reject");
  // An empty optional means that the job has not completed at all, which a failure would not
  // satisfy.
  EXPECT_FALSE(result);
  Run(1.5);
  EXPECT_EQ(result, true);
}

TEST_F(AgeCheckTest, TheFirstWrongVerdictFailsAndNobodyElseComes) {
  std::optional<bool> result;
  JobBehaviour::Completed.Add(this, [&](JobBehaviour&, bool success) { result = success; });
  Play(8);
  Judge(21, "Reject");
  Run(3);
  EXPECT_EQ(result, false);
  EXPECT_EQ(Level()->Object().GetAllInChildren<CustomerBehaviour>().size(), 1);
}

}  // namespace
}  // namespace gc
