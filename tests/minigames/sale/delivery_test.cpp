/*
 * Checks how a finished sale is turned into stars won and lost. The first two tests fill in level
 * data by hand and call ScoreDelivery on it, without playing. The last plays one sale after
 * another in the same scene and reads the stars on screen, so that data mixed up between two
 * levels would show.
 */
#include "minigames/delivery/deliver_weed_job.h"
#include "minigames/delivery/delivery_score.h"
#include "minigames/payment/take_payment_job.h"
#include "sale_test.h"

namespace gc {
namespace {

using DeliveryTest = SaleTest;

TEST_F(DeliveryTest, AWeedSaleHasAStarForTheJarTheOrderAndTheSum) {
  const WeedPtr need = std::make_shared<Weed>(Weed{.weedName = "Need"});
  const WeedPtr other = std::make_shared<Weed>(Weed{.weedName = "Other"});
  const struct {
    WeedPtr entered;
    int amount;
    WeedPtr picked;
    int paid;
    DeliveryScore expected;
  } cases[] = {
      {need, 2, need, 20, {3, 0}},    {need, 2, need, 19, {2, 1}},     {need, 3, need, 20, {2, 1}},
      {need, 2, other, 20, {2, 1}},   {other, 2, other, 20, {2, 1}},   {other, 2, need, 0, {0, 3}},
      {need, 2, nullptr, 20, {3, 0}}, {nullptr, 0, other, 20, {3, 0}},
  };

  const auto order = std::make_shared<WeedCustomerData>(need, 2, PurchaseType::Pack);
  for (const auto& sale : cases) {
    // Each case gets level data of its own, so no entry carries over to the next.
    const WeedLevelData level({}, {}, order, {need, other}, true);
    PreparedWeedData& prepared = *level.PreparedWeedData;
    prepared.OrderTakenWeed = sale.entered;
    prepared.OrderTakenAmount = sale.amount;
    prepared.PickedWeed = sale.picked;
    prepared.PaymentTaken = sale.paid;
    prepared.PaymentReq = 20;
    EXPECT_EQ(ScoreDelivery(level), sale.expected) << "case " << &sale - cases;
  }
  EXPECT_EQ(ScoreDelivery(WeedLevelData({}, {}, order, {need}, false)), DeliveryScore(3, 0));
  EXPECT_EQ(ScoreDelivery(LevelData({}, {}, std::make_shared<CustomerData>(PurchaseType::None))),
            DeliveryScore());
}

TEST_F(DeliveryTest, AToolSaleLosesAStarForEachWrongTool) {
  // The three tools have equal contents and differ by pointer alone, so the score has to go by
  // identity.
  const PurchasableToolPtr bong = std::make_shared<PurchasableTool>();
  const PurchasableToolPtr pipe = std::make_shared<PurchasableTool>();
  const PurchasableToolPtr other = std::make_shared<PurchasableTool>();
  PurchasableToolLevelData level({}, {},
                                 std::make_shared<PurchasableToolCustomerData>(std::vector{bong, pipe}), {});
  const auto score = [&](std::vector<PurchasableToolPtr> picks) {
    level.SetSelectedTools(std::move(picks));
    return ScoreDelivery(level);
  };
  EXPECT_EQ(score({pipe, bong}), DeliveryScore(3, 0));
  EXPECT_EQ(score({bong, other}), DeliveryScore(2, 1));
  // Two wrong tools cost two stars, and the third remains. The first case shows that the order of
  // picking does not count.
  EXPECT_EQ(score({other, other}), DeliveryScore(1, 2));
}

TEST_F(DeliveryTest, ASaleAfterASaleShowsTheStarsOfItsOwnJobs) {
  PlaySale({.level = 7});
  Enter(false);

  // As the game does it: the last level is still in the scene, doomed, when the next is made.
  Level()->Object().Destroy();
  const Ref<LevelBehaviour> next = Template<LevelBehaviour>::Load("Levels/Level_7").Instantiate();
  // Lookups go through `sale` because the fixture's helpers start from Level(), and two levels
  // exist at this moment.
  SceneObject& sale = next->Object();
  const auto data = LevelDataOf<WeedLevelData>(*next);
  Run(3);
  finger.Tap(PixelOf(*sale.GetInChildren<WeedOrderScreenUiController>()->WeedButton()));
  Run(0.5);
  finger.Tap(PixelOf(*sale.GetInChildren<WeedOrderScreenUiController>()->AmountButton()));
  Run(2.5);
  // The payment is one short of 20, which costs the third star. The wrong weed entered in the
  // first sale must not cost another, and no jar was picked, which is free as in the table above.
  sale.GetInChildren<TakePaymentJob>()->TakenPaymentAmount.Raise(19, 20);

  sale.GetInChildren<DeliverWeedJob>()->Activate();
  Run(2.6);
  EXPECT_EQ(data->PreparedWeedData->OrderTakenWeed, data->CustomerData()->Need);
  EXPECT_TRUE(sale.Find("Star2/Fill")->IsActive());
  EXPECT_FALSE(sale.Find("Star3/Fill")->IsActive());
  EXPECT_TRUE(sale.Find("Star3/Broken")->IsActive());
}

}  // namespace
}  // namespace gc
