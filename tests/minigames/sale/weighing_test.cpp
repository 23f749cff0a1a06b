/*
 * Tests the weighing step of a sale in two ways: a lone scale fed by direct trigger calls, and the
 * whole job played with a simulated finger. ScaleTest collects the scale's verdicts, so the rules
 * of band and timing can be checked without buds that really fall. WeighingTest plays a sale up to
 * the weighing and keeps the jar and the job; its tests then pour, let time run, and read the
 * result or the poured weight.
 */
#include "game/input/input_controller.h"
#include "minigames/weigh_the_weed/pack_weed_job.h"
#include "minigames/weigh_the_weed/scale_behaviour.h"
#include "minigames/weigh_the_weed/weigh_weed_job.h"
#include "sale_test.h"

namespace gc {
namespace {

constexpr Vec2 kAnywhere{540, 500};

/// A digital scale that wants 5 g, and buds of just over half a gram.
class ScaleTest : public PlatformTest {
 protected:
  void SetUp() override {
    _scale =
        Spawn("{Label: , ScaleBehaviour: {isDigitalScale: true, scaleDisplay: .}}").Get<ScaleBehaviour>();
    // A weight of a tenth of the scale vector's length fits the figures below: 2.9 on each axis
    // gives a length of 5.02, so a bud weighs 0.502 g and seven show as 3.5 g.
    _bud = Spawn("{tag: weed, scale: 2.9, SphereCollider: }").Get<Collider>();
    // Verdicts go into a list, so a second one for the same weighing would fail the tests.
    _scale->WeighFinished.Add(this, [this](bool isOk, float weight) { verdicts.emplace_back(isOk, weight); });
    _scale->SetScale(5);
  }

  /// Or takes them off, when `count` is negative.
  void Drop(int count) {
    // The same collider enters again and again, so one bud stands for as many as the test needs.
    for (int i = 0; i < count; ++i) _scale->OnTriggerEnter(*_bud);
    for (int i = 0; i > count; --i) _scale->OnTriggerExit(*_bud);
  }
  std::string Display() const { return _scale->Get<Label>()->Text(); }

  std::vector<std::pair<bool, float>> verdicts;

 private:
  Ref<ScaleBehaviour> _scale;
  Ref<Collider> _bud;
};

TEST_F(ScaleTest, ASecondInTheBandIsRightEvenWhenABudBouncesOff) {
  Drop(7);
  Run(2);
  EXPECT_EQ(Display(), "3.5g");
  Drop(1);
  // Eight buds weigh 4.0 g, the low end of the 4 to 6 g band. The changes that follow start the
  // second afresh: 1.6 s after the band was reached there is still no verdict, and it comes within
  // the next 0.3 s.
  Run(0.8);
  Drop(1);
  Drop(-2);
  Run(0.8);
  EXPECT_THAT(verdicts, testing::IsEmpty());
  Run(0.3);
  // The verdict and the display give the 5 g that were ordered, although seven buds, 3.5 g, are
  // left on the scale.
  EXPECT_THAT(verdicts, testing::ElementsAre(std::pair(true, 5.0f)));
  EXPECT_EQ(Display(), "5.0g");
  Drop(-7);
  EXPECT_EQ(Display(), "0.0g");
}

TEST_F(ScaleTest, GoingOverIsWrongForGood) {
  Drop(10);
  Run(0.8);
  Drop(3);  // 6.5 g: 6.0 would still read as in the band.
  // Nine buds, 4.5 g, are back inside the band, yet the excess is not forgiven. The verdict
  // carries the weight left after the removal.
  Drop(-4);
  Run(3);
  EXPECT_THAT(verdicts, testing::ElementsAre(testing::Pair(false, testing::FloatNear(4.5f, 0.05f))));
}

// Against an order of 2 g, whose band is 1.6 to 2.4 g: one bud of each weight.
TEST_F(ScaleTest, TheDigitalScaleJudgesTheWeightThatItShows) {
  struct Case {
    bool isDigital;
    float grams;
    std::string shown;
    std::optional<bool> verdict;
  };
  // The digital scale rounds to a tenth before it judges: 2.43 g becomes 2.4 and passes, while the
  // balance takes 2.43 as it is and fails it. A weight under the band, such as 1.54 g shown as
  // 1.5, gets no verdict, as more could still be added.
  for (const auto& [isDigital, grams, shown, verdict] :
       {Case{true, 2.43f, "2.4g", true}, Case{true, 2.46f, "2.5g", false}, Case{true, 1.56f, "1.6g", true},
        Case{true, 1.54f, "1.5g", std::nullopt}, Case{false, 2.43f, "", false}}) {
    SceneObject& object = Spawn(fmt::format(
        "{{Label: , ScaleBehaviour: {{isDigitalScale: {0}, scaleDisplay: ., weightOnLeftTag: ., scaleArm: ., "
        "scalePlateRight: ., scalePlateLeft: .}}}}",
        isDigital));
    const auto scale = object.Get<ScaleBehaviour>();
    std::optional<bool> result;
    scale->WeighFinished.Add(this, [&](bool isOk, float) { result = isOk; });
    scale->SetScale(2);
    // Nearly the whole length of the scale vector lies along x, so ten times the grams gives the
    // wanted weight: 24.3 for 2.43 g.
    SceneObject& bud =
        Spawn(fmt::format("{{tag: weed, scale: [{}, 0.001, 0.001], SphereCollider: }}", grams * 10));
    scale->OnTriggerEnter(*bud.Get<Collider>());
    if (isDigital) {
      EXPECT_EQ(object.Get<Label>()->Text(), shown) << grams;
    }
    Run(1.1);
    EXPECT_EQ(result, verdict) << grams << (isDigital ? " on the digital scale" : " on the balance");
  }
}

class WeighingTest : public SaleTest {
 protected:
  void PlayUntilWeighing(Sale sale) {
    PlaySale(sale);
    TakeOrder();
    Run(2.1);
    jar = TapJar(true);
    job = CurrentJob<WeighWeedJob>();
    // Cleared so that a result seen later is the weighing's own and not one left from picking the
    // jar.
    lastResult.reset();
  }

  Ref<WeedJarBehaviour> jar;
  Ref<WeighWeedJob> job;
};

class PouringTest : public WeighingTest, public testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(PouringTest, ShortHoldsHitEveryOrder) {
  const auto [level, amount] = GetParam();
  PlayUntilWeighing({.level = level, .amount = amount, .isStrict = true});
  Run(3);

  // A little longer whenever nothing came.
  for (double seconds = 0.5; !lastResult && seconds < 4;) {
    // A hold that pours nothing makes the next one 0.1 s longer, while one that pours keeps its
    // length, so the portions stay small. The 2 s after each hold let the buds land and leave room
    // for the second in the band.
    const float before = job->PouredWeight();
    finger.Hold(kAnywhere, seconds);
    Run(2);
    if (job->PouredWeight() == before) seconds += 0.1;
  }
  EXPECT_EQ(lastResult, true) << job->PouredWeight();
}

INSTANTIATE_TEST_SUITE_P(BothScales, PouringTest,
                         testing::Combine(testing::Values(1, 7), testing::Range(1, 5)));

// The dial's green is 0.0136 wide, behind a needle 0.13 long that hangs from the arm's pivot.
TEST_F(WeighingTest, TheBalancesNeedleIsOnTheGreenJustWhenTheWeightIsRight) {
  // Half the green's width over the needle's length: asin(0.0068 / 0.13) is about 3.0 degrees to
  // either side.
  const float green = Degrees(std::asin(0.0068f / 0.13f));
  // The shares lie just outside and just inside the limits of 0.8 and 1.2 of the order.
  for (const auto& [share, isRight] :
       {std::pair(0.78f, false), std::pair(0.82f, true), std::pair(1.18f, true), std::pair(1.22f, false)}) {
    PlayUntilWeighing({.level = 7, .isStrict = true});
    // Far from the pans, so that only this call weighs it.
    const SceneObject& bud = Spawn(fmt::format(
        "{{tag: weed, position: [50, 50, 50], scale: [{}, 0.001, 0.001], SphereCollider: {{radius: 0.001}}}}",
        10 * share * static_cast<float>(Data().CustomerData()->PurchaseAmount)));
    InLevel<ScaleBehaviour>()->OnTriggerEnter(*bud.Get<Collider>());
    // Time for the arm to tip, but less than the second after which a verdict could fall.
    Run(0.6);
    const float angle = Angle(Level()->Object().Find("Arm")->LocalRotation(), Quat());
    EXPECT_EQ(angle <= green, isRight) << share << " of the order tips the arm " << angle << " degrees";
    // Each share needs a fresh game, since the bud before was never taken off the scale.
    Relaunch();
  }
}

TEST_F(WeighingTest, AJarPouredBesideTheScaleEndsTheJob) {
  PlayUntilWeighing({.isStrict = true});
  // With the scale moved down by one unit the buds miss it, so the failure cannot come from a
  // weight on the pan. PouredWeight still counts them, as it goes by what has left the jar.
  InLevel<ScaleBehaviour>()->Object().SetLocalPosition({0, -1, 0});
  for (int i = 0; i < 20 && !lastResult; ++i) {
    finger.Hold(kAnywhere, 3);
    Run(0.5);
  }
  EXPECT_EQ(lastResult, false);
  EXPECT_NEAR(job->PouredWeight(), 6.6, 0.05);
}

// The jar is carried to the scale in a few long frames on a slow machine.
TEST_F(WeighingTest, NoBudLeavesTheJarBeforeAFingerTipsIt) {
  for (const double fps : {20.0, 30.0, 60.0}) {
    SetFrameRate(fps);
    PlayUntilWeighing({.level = 7});
    Run(4);
    EXPECT_EQ(job->PouredWeight(), 0) << fps << " frames a second";
    Relaunch();
  }
}

TEST_F(WeighingTest, OnlyAHeldFingerTiltsTheOpenJar) {
  PlayUntilWeighing({});
  finger.Hold(kAnywhere, 1);
  Run(0.4);
  EXPECT_THAT(jar->Object().Up(), IsNear(kUp));

  Run(2);
  const Quat rest = jar->Object().Rotation();
  finger.Press(kAnywhere);
  Run(0.3);
  EXPECT_NEAR(Angle(jar->Object().Rotation(), rest), 16, 3);
  InputController::Instance()->ToggleInput(false);  // As a popup does.
  Run(0.5);
  EXPECT_THAT(jar->Object().Rotation(), IsNear(rest));
}

TEST_F(WeighingTest, AnOverPourIsRecordedAndALongSwipeLeavesThePaymentItsInput) {
  PlayUntilWeighing({.amount = 1});
  finger.Press(kAnywhere);
  ASSERT_TRUE(RunUntil([&] { return lastResult.has_value(); }));
  // Without isStrict, pouring past 1.2 g, the upper limit for an order of 1 g, still counts as a
  // success.
  EXPECT_EQ(lastResult, true);
  EXPECT_GT(Data().PreparedWeedData->PreparedAmount, 1.2f);

  int switchOffs = 0;
  InputController::Instance()->InputStateChanged.Add(this, [&](bool isOn) { switchOffs += isOn ? 0 : 1; });
  Run(0.1);
  finger.MoveTo({40, 500}, 3);
  Run(2);
  EXPECT_FALSE(InLevel<PackWeedJob>()->IsCompleted())
      << "the packing did not see the pour's finger come down";

  finger.Release();
  finger.Press(kAnywhere);
  finger.MoveTo({40, 500}, 3);
  Run(2);
  EXPECT_TRUE(InLevel<PackWeedJob>()->IsCompleted());
  // The whole 3 s swipe may switch input off once, and it must be on again after the release for
  // the payment.
  EXPECT_EQ(switchOffs, 1);
  finger.Release();
  Run(0.1);
  EXPECT_TRUE(InputController::Instance()->IsEnabled());
}

// The jar is picked on the press, so the tap that picks it is still down when the weighing begins.
TEST_F(WeighingTest, TheTapThatPicksTheJarNeitherPoursNorPutsTheHintAway) {
  const auto isHinting = [] { return Scene::FindObject("HintText")->IsActive(); };
  PlaySale({});
  TakeOrder();
  Run(2.1);
  // The jar is looked up here instead of through PlayUntilWeighing, because the finger that picks
  // it has to stay down.
  for (const auto& each : Level()->Object().GetAllInChildren<WeedJarBehaviour>()) {
    if (each->Weed == Data().CustomerData()->Need) jar = each;
  }
  finger.Press(PixelOf(jar->Object()));
  ASSERT_TRUE(RunUntil([] { return static_cast<bool>(CurrentJob<WeighWeedJob>()); }));
  job = CurrentJob<WeighWeedJob>();
  ASSERT_TRUE(RunUntil(isHinting, 3));
  Run(3);
  // Taken after 3 s, when the jar has come to rest, so that a turn in the next second could be put
  // down to the finger.
  const Quat rest = jar->Object().Rotation();
  Run(1);
  EXPECT_TRUE(isHinting());
  EXPECT_LT(Angle(jar->Object().Rotation(), rest), 1);
  EXPECT_EQ(job->PouredWeight(), 0);

  finger.Release();
  finger.Press(kAnywhere);
  Run(0.3);
  EXPECT_FALSE(isHinting());
  EXPECT_GT(Angle(jar->Object().Rotation(), rest), 10);
}

class FirstPourTest : public WeighingTest, public testing::WithParamInterface<std::tuple<int, double>> {};

TEST_P(FirstPourTest, TheOpenJarKeepsItsBudsUntilAHoldPoursThemSoon) {
  const auto [level, framesPerSecond] = GetParam();
  SetFrameRate(framesPerSecond);
  PlayUntilWeighing({.level = level, .isStrict = true});
  // The long idle wait shows that no bud slips out by itself; after it, the first must come within
  // 0.9 s of the press.
  Run(8);
  ASSERT_EQ(job->PouredWeight(), 0);

  finger.Press(kAnywhere);
  EXPECT_TRUE(RunUntil([&] { return job->PouredWeight() > 0; }, 0.9));
}

INSTANTIATE_TEST_SUITE_P(BothScales, FirstPourTest,
                         testing::Combine(testing::Values(1, 7), testing::Values(60, 144)));

}  // namespace
}  // namespace gc
