#include "engine/canvas/label.h"
#include "engine/render/camera.h"
#include "game/customers/customer_entrance.h"
#include "game/input/input_controller.h"
#include "game/loaders/level_loading_behaviour.h"
#include "minigames/payment/qr_reader_device_tool.h"
#include "minigames/payment/take_payment_job.h"
#include "support/game_test.h"

namespace gc {
namespace {

WeedPtr WeedAt(float unitPrice, float piecePrice) {
  return std::make_shared<Weed>(Weed{.unitPrice = unitPrice, .piecePrice = piecePrice});
}

PurchasableToolPtr ToolAt(int price) {
  return std::make_shared<PurchasableTool>(PurchasableTool{.price = price});
}

TEST(RequiredPaymentTest, GoesByTheKindOfOrderAndRoundsUp) {
  // A roll goes by piecePrice, 3 * 2.4 = 7.2, which rounds up to 8. A pack goes by unitPrice, 2 *
  // 10 = 20. Tools add up, and a casual customer owes nothing.
  EXPECT_EQ(RequiredPayment(WeedCustomerData(WeedAt(10, 2.4f), 3, PurchaseType::Roll)), 8);
  EXPECT_EQ(RequiredPayment(WeedCustomerData(WeedAt(10, 2.4f), 2, PurchaseType::Pack)), 20);
  EXPECT_EQ(RequiredPayment(PurchasableToolCustomerData({ToolAt(30), ToolAt(45)})), 75);
  EXPECT_EQ(RequiredPayment(CasualCustomerData(30, "Ann", "Lee")), 0);
}

/// Stands for the job before the payment, whose tool lets go of the input only after the payment has begun.
class JobBeforePayment : public JobBehaviour {
 public:
  void Activate() override {
    JobBehaviour::Activate();
    const std::shared_ptr<LevelData> level = LevelDataOf(*this);
    // A pack of 3 at 15 each makes the 45 that the keypad test expects as its price.
    level->SetCustomerData(std::make_shared<WeedCustomerData>(WeedAt(15, 1), 3, PurchaseType::Pack));
    level->ActiveCustomer = EnterShop(level->Customer, level->CustomerData(), Object(), Object());
    InputController::Take(this, {});
  }

  void Complete(bool success) override {
    // The base call comes first because it lets the payment begin while this job still holds the
    // input. Releasing before it would lose the overlap that these tests are about.
    JobBehaviour::Complete(success);
    InputController::Release(this);
  }
};
GC_COMPONENT(JobBeforePayment);

class PaymentTest : public GameTest {
 protected:
  /// Up to the end of the job before, in a sale of 45.
  void Prepare(std::string_view way) {
    // The text goes through fmt, so YAML braces are doubled, and `{0}` puts the same name into the
    // job list and the template path.
    WriteContent("Levels/Level_1.yaml", fmt::format(R"(
      LevelBehaviour: {{levelLoadingBehaviour: ., minigameController: {{minigames: [.]}}}}
      WeedLevelLoader: {{dataObjects: Game/Shop}}
      MinigameBehaviour: {{mingameType: CustomerOrder, jobs: [Before, {0}]}}
      children:
        - {{name: Before, position: [0, 0, 1.05], rotation: [0, 180, 0], JobBeforePayment: {{jobType: TakeOrder}}}}
        - template: Payment/{0}
    )",
                                                    way));
    Play(1);
  }

  void Begin() {
    CurrentJob()->Complete(true);
    job = CurrentJob();
  }

  // The result of Find is dereferenced unchecked, so the name must exist below the current `job`.
  SceneObject& Piece(std::string_view name) const { return *job->Object().Find(name); }
  std::string TextOf(std::string_view name) const { return Piece(name).Get<Label>()->Text(); }
  void Tap(std::string_view key) { finger.Tap(PixelOf(Piece(key))); }

  Ref<JobBehaviour> job;
};

TEST_F(PaymentTest, TheKeypadTakesAsManyDigitsAsThePriceHasAndAcceptsAnySum) {
  Prepare("Keypad");
  Begin();
  std::vector<std::pair<int, int>> payments;
  job.As<TakePaymentJob>()->TakenPaymentAmount.Add(
      this, [&](int paid, int due) { payments.emplace_back(paid, due); });
  Run(1.5);
  EXPECT_EQ(TextOf("Cost"), "Cost:45$");
  // Before any key is pressed the tutorial points at the whole entry for 45: 4, then 5, then OK.
  EXPECT_THAT(job.As<TakePaymentJob>()->GetTutorialData(),
              testing::Optional(testing::Field(
                  &TutorialData::TutorialSpritePositions,
                  testing::ElementsAre(IsNear(Piece("Key4").Position()), IsNear(Piece("Key5").Position()),
                                       IsNear(Piece("KeyOk").Position())))));

  // The hand shows the key that the entry needs next, also after a reset.
  const struct {
    std::string_view key, entry, hand;
  } kEntries[] = {{"Key9", "9_$", "Key5"},
                  {"Key9", "99$", "KeyOk"},
                  {"Key1", "99$", "KeyOk"},
                  {"KeyReset", "__$", "Key4"},
                  {"Key7", "7_$", "Key5"}};
  for (const auto& [key, entry, hand] : kEntries) {
    Tap(key);
    EXPECT_EQ(TextOf("Entry"), entry) << key;
    EXPECT_THAT(Vec2(Scene::FindObject("HintHand")->Position()),
                IsNear(Vec2(Camera::Main()->WorldToScreenPoint(Piece(hand).Position())), 1))
        << key;
  }

  Tap("KeyOk");
  // The second tap must not report the payment again: one pair, 7 paid of 45 due, is expected.
  Tap("KeyOk");
  EXPECT_THAT(payments, testing::ElementsAre(std::pair(7, 45)));
  EXPECT_TRUE(job->IsCompleted());
}

class HeldOverTest : public PaymentTest,
                     public testing::WithParamInterface<std::pair<std::string_view, std::string_view>> {};

// The job before may end under the finger, right over the key that pays or the card's slot.
TEST_P(HeldOverTest, AFingerHeldOverFromTheJobBeforeNeitherPaysNorPutsTheHintAway) {
  const auto [way, spot] = GetParam();
  Prepare(way);
  // The payment is not the current job yet, so it is sought among inactive objects too. Its parts
  // are needed now, because the finger has to be down on the spot before Begin.
  for (const auto& each : Level()->Object().GetAllInChildren<JobBehaviour>(Search::IncludeInactive)) {
    if (each->Object().Name() != "Before") job = each;
  }
  // The keypad has no such piece, so an empty `card` also tells the two ways apart further down.
  const Ref<SceneObject> card = job->Object().Find("CreditCard");
  const Vec3 start = card ? card->Position() : Vec3();
  finger.Press(PixelOf(Piece(spot)));
  Begin();
  Run(2.5);
  EXPECT_TRUE(Scene::FindObject("HintText")->IsActive());
  if (card) {
    EXPECT_THAT(card->Position(), IsNear(start));
  }
  // Lifting the old finger over the spot must not count as a tap or a drop. Payment takes the
  // fresh gesture that follows.
  finger.Release();
  Run(0.5);
  EXPECT_FALSE(job->IsCompleted());

  if (card) {
    finger.Drag(PixelOf(*card), PixelOf(Piece(spot)));
  } else {
    Tap(spot);
  }
  Run(2);
  EXPECT_TRUE(job->IsCompleted());
}

INSTANTIATE_TEST_SUITE_P(Payments, HeldOverTest,
                         testing::Values(std::pair("Keypad", "KeyOk"), std::pair("Card", "Slot")));

TEST_F(PaymentTest, TheCardWaitsASecondAndThenGoesInEvenOnAFlickPastTheSlot) {
  Prepare("Card");
  Begin();
  const SceneObject& card = Piece("CreditCard");
  Run(0.6);
  const Vec3 start = card.Position();
  // At 0.6 seconds the card does not react yet. The later drag starts after 1.6 seconds, when the
  // wait is over.
  finger.Tap(PixelOf(Piece("Slot")));
  EXPECT_THAT(card.Position(), IsNear(start));

  Run(1);
  // The stroke takes 0.02 seconds and ends on the display instead of the slot, yet the card has to
  // land in the slot.
  finger.Drag(PixelOf(card), PixelOf(Piece("Display")), 0.02);
  Run(1.1);
  EXPECT_THAT(card.Position(), IsNear(Piece("Slot").Position()));
  // The card is in its slot 1.1 seconds after the flick, but the job completes some time in the
  // next half second.
  EXPECT_FALSE(job->IsCompleted());
  Run(0.5);
  EXPECT_TRUE(job->IsCompleted());
}

class QrPaymentTest : public PaymentTest {
 protected:
  void SetUp() override {
    Prepare("Qr");
    Begin();
    EXPECT_FALSE(job->IsActive()) << "before the phone is out";
    reader = job->Object().GetInChildren<QRReaderDeviceTool>();
    // The payment starts inactive, so nothing can be slid until the reader's transform has become
    // active.
    ASSERT_TRUE(RunUntil([&] { return reader->ToolTransform->IsActive(); }));
    Tick();
  }

  /// Drags sideways until the beam comes on to the code, or leaves it.
  void Slide(float direction) {
    const bool wasReading = reader->IsReading();
    finger.Press({540, 600});
    // Steps of 25 pixels stop at the first change of the reading state, so the beam ends just past
    // the edge of the code. At 475 pixels the search gives up and the assertion below fails.
    for (float x = 25; x < 500 && reader->IsReading() == wasReading; x += 25) {
      finger.MoveTo({540 + x * direction, 600}, 0.04);
    }
    finger.Release();
    ASSERT_NE(reader->IsReading(), wasReading);
  }

  Ref<QRReaderDeviceTool> reader;
};

TEST_F(QrPaymentTest, OnlyAnUnbrokenScanOfTwoSecondsPays) {
  ASSERT_FALSE(reader->IsReading());
  Slide(-1);
  Run(1.4);
  // Leaving the code must throw away the 1.4 seconds. Added to the next 1.7 they would make 3.1
  // and pay too early, whereas 1.7 + 0.35 = 2.05 seconds in one go is enough.
  Slide(1);
  Slide(-1);
  Run(1.7);
  EXPECT_FALSE(job->IsCompleted());
  Run(0.35);
  EXPECT_TRUE(job->IsCompleted());
}

TEST_F(QrPaymentTest, TheReaderIgnoresATrembleAndCannotBeDraggedOutOfView) {
  const Vec3 start = reader->ToolTransform->Position();
  // A drag of 19 pixels is still a tremble and must leave the reader exactly where it was.
  finger.Drag({540, 600}, {559, 600});
  EXPECT_THAT(reader->ToolTransform->Position(), IsNear(start));

  for (const Vec2& way : {Vec2(1, 0), Vec2(0, -1), Vec2(-1, 0), Vec2(0, 1)}) {
    // Three strokes of 800 pixels each way are far more than the reader may travel, so it ends up
    // against its limit. Its x must then lie between 40 and 1040.
    for (int stroke = 0; stroke < 3; ++stroke) {
      finger.Drag(Vec2(540, 1000) - way * 400.f, Vec2(540, 1000) + way * 400.f, 0.5);
    }
    EXPECT_THAT(PixelOf(*reader->ToolTransform), IsNear(Vec2(540, 1080), 750));
    EXPECT_NEAR(PixelOf(*reader->ToolTransform).x, 540, 500);
  }
}

}  // namespace
}  // namespace gc
