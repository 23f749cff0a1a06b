/*
 * Plays taking the order and picking the jar, both in lenient levels that accept a wrong choice
 * and in strict ones that do not. It also covers the offer of a VIP customer, who is either
 * refused or served after a video. SaleTest does the tapping, and its `lastResult` tells whether a
 * job has completed and how.
 */
#include <set>

#include "game/models/player_data.h"
#include "minigames/customer_order/take_order_job.h"
#include "sale_test.h"
#include "ui/screens/widgets/vip_screen_element.h"

namespace gc {
namespace {

class OrderTest : public SaleTest {
 protected:
  void PlayUntilVipOffer() {
    PlayerData::SetPlayCount(10);
    PlaySale({}, R"({"vipCustomerEnabled": true})");
    Run(2.6);
    ASSERT_FALSE(Data().ActiveCustomer);
  }

  static std::vector<std::string> Texts(std::string_view menu) {
    std::vector<std::string> texts;
    for (const auto& label : Level()->Object().Find(menu)->GetAllInChildren<Label>())
      texts.push_back(label->Text());
    return texts;
  }

  static std::size_t CustomerCount() {
    return Level()->Object().GetAllInChildren<CustomerBehaviour>().size();
  }
};

TEST_F(OrderTest, TheMenusHideTheOrderAmongOthersAndTakeAnyPick) {
  PlaySale({.amount = 7});
  const WeedPtr need = Data().CustomerData()->Need;
  Enter(false);
  const std::vector<std::string> weeds = Texts("Weeds");
  // Passing the labels through a set shows that the six names differ, so the wanted weed is not
  // listed twice.
  EXPECT_EQ(std::set(weeds.begin(), weeds.end()).size(), 6);
  EXPECT_THAT(weeds, testing::Contains(need->weedTagName));
  EXPECT_THAT(Texts("Amounts"), testing::UnorderedElementsAre("7", "1", "2", "3"));
  EXPECT_THAT(Data().ActiveCustomer->Object().GetInChildren<Label>()->Text(), "I want  7gr.");

  Enter(false);
  EXPECT_EQ(lastResult, true);
  const PreparedWeedData& prepared = *Data().PreparedWeedData;
  EXPECT_TRUE(prepared.OrderTakenWeed && prepared.OrderTakenWeed != need);
  EXPECT_THAT(prepared.OrderTakenAmount, testing::AnyOf(1, 2, 3));
}

TEST_F(OrderTest, AStrictLevelRefusesAWrongWeedAndFailsAtAWrongAmount) {
  PlaySale({.isStrict = true});
  EXPECT_FALSE(Enter(false)->IsInteractable());
  Enter(true);
  // This checks that the optional is empty, so no job has completed yet. The comparison with false
  // below asks for more: a job that did complete, and failed.
  EXPECT_FALSE(lastResult);
  Enter(false);
  EXPECT_EQ(lastResult, false);
}

TEST_F(OrderTest, ARefusedVipLeavesAndTheRegularCustomerIsServed) {
  PlayUntilVipOffer();
  finger.Tap(PixelOf(*Level()->Object().Find("RefuseVip")));
  Run(2.3);
  EXPECT_FALSE(Data().ActiveCustomer);
  // The regular customer becomes active between 2.3 and 2.7 seconds after the refusal. The VIP's
  // object stays longer, which is why the count comes after another 4.5 seconds.
  Run(0.4);
  EXPECT_FALSE(Data().ActiveCustomer->isVip);
  EXPECT_FALSE(Data().RewardedWatched);
  Run(4.5);
  EXPECT_EQ(CustomerCount(), 1);
}

TEST_F(OrderTest, AWatchedVideoHasTheVipServedForDoublePay) {
  PlayUntilVipOffer();
  // Raising the result stands for a video watched to its end. The VIP has to be active at once,
  // without a frame in between.
  InLevel<VipScreenElement>()->RewardedResult.Raise(true);
  EXPECT_TRUE(Data().ActiveCustomer->isVip);
  EXPECT_TRUE(Data().RewardedWatched);
  TakeOrder();
  EXPECT_TRUE(CurrentJob<PickTheWeedJarJob>());
  // The regular customer is still in the level beside the VIP.
  EXPECT_EQ(CustomerCount(), 2);
}

TEST_F(OrderTest, AStrictLevelWaitsForTheRightJarAndAnnouncesItOnce) {
  PlaySale({.isStrict = true});
  std::vector<WeedPtr> picked;
  PickTheWeedJarJob::WeedJarPicked.Add(this, [&](Ref<WeedJarBehaviour> jar) { picked.push_back(jar->Weed); });
  TakeOrder();
  Run(1.5);
  TapJar(true);  // Too early.
  Run(0.6);
  TapJar(false);
  EXPECT_FALSE(lastResult);

  std::set<WeedPtr> onShelves;
  for (const auto& jar : Level()->Object().GetAllInChildren<WeedJarBehaviour>()) onShelves.insert(jar->Weed);
  EXPECT_EQ(onShelves.size(), 6);

  TapJar(true);
  // The second tap on the right jar must not announce it again.
  TapJar(true);
  EXPECT_THAT(picked, testing::ElementsAre(Data().CustomerData()->Need));
}

}  // namespace
}  // namespace gc
