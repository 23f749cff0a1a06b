/*
 * Tests texts that float, queue up or bend. The animated ones are checked by running the clock to
 * just before and just after a change, so the sums of the Run times matter more than the single
 * values. The curved text is compared corner by corner with the same word laid out flat.
 */
#include "support/engine_test.h"
#include "ui/toolkit/feedback_text_element.h"
#include "ui/toolkit/queued_total_text_animator.h"

namespace gc::JXToolbox {
namespace {

using Packages::TextAnimator::QueuedTotalTextAnimator;
using Packages::TextAnimator::TextAnimator;
using Views::Elements::FeedbackTextElement;
using Views::Elements::FeedbackTextType;

using ToolkitTextTest = EngineTest;

TEST_F(ToolkitTextTest, FeedbackFloatsFromItsPlaceAndHidesAgainEvenWhenItReplacesAnother) {
  SceneObject& root = Spawn(R"(
    FeedbackTextElement: {greetingTextAnimator: .}
    TextAnimator: {text: Text, movement: 100, lastScale: 2, particles: [Star]}
    children:
      - {name: Text, CanvasRect: {at: [30, 40]}, Label: {enabled: false}}
      - {name: Star, active: false, CanvasImage: {}}
  )");
  const auto feedback = root.Get<FeedbackTextElement>();
  const auto label = root.GetInChildren<Label>();
  feedback->TriggerAlmostPerfect();
  EXPECT_EQ(label->Text(), "SO CLOSE!");
  Run(0.9);
  EXPECT_LT(label->Alpha(), 0.5f);

  // Replaces the first text while that is fading. The new one must start from the place, the alpha
  // and the visibility of a fresh text, not from where the old one had got to.
  feedback->TriggerUpsettingText();
  EXPECT_EQ(label->Text(), "AUCH!");
  EXPECT_EQ(label->Object().LocalPosition(), Vec3(30, 40, 0));
  Run(0.5);
  EXPECT_TRUE(label->IsEnabled() && root.Find("Star")->IsActive());
  EXPECT_EQ(label->Alpha(), 1);
  EXPECT_EQ(label->Object().LocalScale(), Vec3(2));
  // Now 1.05 seconds after the second trigger, which is over: the label has risen by the movement
  // of 100, from 40 to 140.
  Run(0.55);
  EXPECT_FALSE(label->IsEnabled() || root.Find("Star")->IsActive());
  EXPECT_THAT(label->Object().LocalPosition(), IsNear(Vec3(30, 140, 0)));

  // The value 3 has no text of its own, and asking for it must fail instead of giving an empty
  // one.
  EXPECT_THAT([&] { feedback->GetFeedbackText(static_cast<FeedbackTextType>(3)); },
              FailsWith("feedback text type"));
}

TEST_F(ToolkitTextTest, TextsStartInTheSpawnAreaAndLeanAwayFromTheLookAtPoint) {
  SceneObject& root = Spawn(R"(
    TextAnimator: {text: Text, spawnArea: Area, lookAtPoint: Below}
    children:
      - {name: Text, Label: {}}
      - {name: Area, CanvasRect: {size: [400, 100]}}
      - {name: Below, CanvasRect: {at: [0, -500]}}
  )");
  const SceneObject& text = *root.Find("Text");
  // One text inside the area could be luck, so the start is checked ten times.
  for (int i = 0; i < 10; ++i) {
    root.Get<TextAnimator>()->AnimateText("+1");
    EXPECT_TRUE((Rect{{-200, -50}, {200, 50}}.Contains(text.Position())));
    // Up points from Below to the text: at (0, 0) it is straight up, at (200, 0) it leans right to
    // about (0.37, 0.93).
    EXPECT_THAT(text.Up(), IsNear(Normalized(text.Position() - Vec3(0, -500, 0))));
  }
}

TEST_F(ToolkitTextTest, ValuesInQuickSuccessionAreShownOnceAsTheirSum) {
  SceneObject& root = Spawn(R"(
    QueuedTotalTextAnimator: {text: Text, coinAnimation: Coin}
    children:
      - {name: Text, Label: {enabled: false}}
      - {name: Coin, CanvasImage: {color: clear}, ActivationFadeAnimationBehaviour: {defaultColor: white}}
  )");
  const auto queue = root.Get<QueuedTotalTextAnimator>();
  const auto label = root.GetInChildren<Label>();
  const auto coin = root.GetInChildren<CanvasImage>();
  // A sum of zero must show nothing, even after the wait is over.
  queue->Add(0);
  Run(1.2);
  EXPECT_FALSE(label->IsEnabled());

  // The second round shows that the sum starts again from zero: it must read "+5", not "+10".
  for (int round = 0; round < 2; ++round) {
    queue->Add(2);
    Run(0.5);
    queue->Add(3);
    // The wait counts from the latest value: 1.45 seconds after the first one the text is still
    // hidden, and 1.05 seconds after the second it shows.
    Run(0.95);
    EXPECT_FALSE(label->IsEnabled());
    Run(0.1);
    EXPECT_TRUE(label->IsEnabled());
    EXPECT_EQ(label->Text(), "+5");
    EXPECT_EQ(coin->Alpha(), 1);
    Run(1.1);
    EXPECT_EQ(coin->Alpha(), 0);
  }
}

TEST_F(ToolkitTextTest, CurvedTextWrapsEveryCornerRoundItsCircle) {
  SceneObject& root = Spawn(R"(
    children:
      - {CanvasRect: {size: [0, 40]}, CurvedText: {text: ROUND, size: 30, wrapAngle: 180}}
      - {CanvasRect: {size: [157.08, 40]}, Label: {text: ROUND, size: 30}}
      - {CanvasRect: {size: [9, 40]}, CurvedText: {radius: 0}}
  )");
  Tick();
  const auto labels = root.GetAllInChildren<Label>();
  // 157.08 is 50 times pi, half the circumference of a circle with radius 50, as a wrapAngle of
  // 180 asks. The flat label has the same width, so both lay out alike.
  EXPECT_THAT(labels[0]->Area().Size(), IsNear(Vec2(157.08f, 40), 0.01f));
  // A radius of 0 still leaves a small width above zero.
  EXPECT_NEAR(labels[2]->Area().Size().x, 0.628f, 0.001f);

  const auto& bent = labels[0]->Layout().glyphs;
  const auto& flat = labels[1]->Layout().glyphs;
  ASSERT_EQ(bent.size(), 5);
  for (std::size_t i = 0; i < bent.size(); ++i) {
    // The circle's centre lies 50 below the label's. A flat corner at (25, 10) must land 50 + 10 =
    // 60 from it, at an angle of 25 / 50 = 0.5 radians from the upright; atan2 takes x first to
    // measure from there.
    const Vec2 fromCenter = bent[i].corners[0] - Vec2(0, -50);
    EXPECT_NEAR(Length(fromCenter), 50 + flat[i].corners[0].y, 0.01f);
    EXPECT_NEAR(std::atan2(fromCenter.x, fromCenter.y) * 50, flat[i].corners[0].x, 0.01f);
  }
}

}  // namespace
}  // namespace gc::JXToolbox
