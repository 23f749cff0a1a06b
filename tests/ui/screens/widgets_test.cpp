/*
 * Checks small bars, gauges and buttons one at a time, mostly spawned from their own templates
 * under a bare canvas. Several of them are driven by static calls or events of their class and not
 * through the instance, so a test raises these, runs the clock and then reads the scene. The
 * expected numbers are positions, fills and areas that follow from the input value.
 */
#include "engine/animation/animator.h"
#include "engine/canvas/button.h"
#include "engine/canvas/slider.h"
#include "game/jobs/job_behaviour.h"
#include "game/tutorial/tutorial_data.h"
#include "support/engine_test.h"
#include "ui/screens/widgets/heat_progress_bar.h"
#include "ui/screens/widgets/horizontal_progress_bar.h"
#include "ui/screens/widgets/horizontal_scale_bar.h"
#include "ui/screens/widgets/pt_order_selection_element.h"
#include "ui/screens/widgets/qr_reader_progress_bar_element.h"
#include "ui/screens/widgets/score_board_element.h"
#include "ui/screens/widgets/vertical_progress_bar.h"

namespace gc {
namespace {

class WidgetsTest : public EngineTest {
 public:
  SceneObject& Widget(std::string_view name) {
    // The doubled braces are fmt's way to write single ones: "ScaleBar" gives {Canvas: , children:
    // [{template: Widgets/ScaleBar}]}. Child 0 is the widget itself, without the canvas around it.
    return Spawn(fmt::format("{{Canvas: , children: [{{template: Widgets/{}}}]}}", name)).Child(0);
  }
  static float FillOf(const SceneObject& bar) { return bar.Find("Fill")->Get<CanvasImage>()->FillAmount(); }
};

TEST_F(WidgetsTest, TheHorizontalBarWaitsForAnInstanceAndStartsEmpty) {
  // No bar exists yet. The activation must be kept until one does, while the value 0.9 must not
  // be: the new bar shows, but with an empty fill.
  HorizontalProgressBar::UpdateValue(0.9f);
  HorizontalProgressBar::Activate();
  Run(0.5);
  const SceneObject& bar = Widget("HorizontalBar");
  Run(0.1);
  EXPECT_TRUE(bar.Child(0).IsActive());
  EXPECT_EQ(FillOf(bar), 0);

  HorizontalProgressBar::UpdateValue(0.4f);
  Run(0.1);
  EXPECT_EQ(FillOf(bar), 0.4f);
  HorizontalProgressBar::Stop();
  EXPECT_FALSE(bar.Child(0).IsActive());
}

TEST_F(WidgetsTest, TheVerticalGaugeReportsEachEntryIntoTheRed) {
  using enum VerticalProgressBar::AreaType;
  const SceneObject& gauge = Widget("VerticalBar");
  int entries = 0;
  VerticalProgressBar::Activate({this, [&] { ++entries; }});
  Run(0.1);

  // Each row holds the progress, its area and the red entries counted so far. Going from 0.9 to 1
  // stays in the red and adds nothing. The drop to 0.88 leaves it, so 0.89 counts as a second
  // entry.
  const std::tuple<float, VerticalProgressBar::AreaType, int> steps[] = {
      {0.3f, Yellow, 0}, {0.5f, Orange, 0}, {0.8f, Green, 0}, {0.9f, Red, 1},
      {1, Red, 1},       {0.88f, Green, 1}, {0.89f, Red, 2}};
  for (const auto& [progress, area, expectedEntries] : steps) {
    VerticalProgressBar::UpdateValue(progress, Ease::Linear);
    Run(0.1);
    EXPECT_EQ(VerticalProgressBar::GetArea().AreaType, area) << progress;
    EXPECT_EQ(entries, expectedEntries) << progress;
    // The arrow's travel is linear from -189.2 to 189.2, so a progress of 0.5 puts it at 0 and 0.3
    // at -75.68.
    EXPECT_NEAR(gauge.Find("Arrow")->LocalPosition().y, Lerp(-189.2f, 189.2f, progress), 0.01f);
  }
}

TEST_F(WidgetsTest, TheHeatGaugeSweepsThroughItsAreasAndStopsAtHalfATurn) {
  using enum HeatProgressBar::Area;
  const Ref<HeatProgressBar> gauge = Widget("HeatGauge").Get<HeatProgressBar>();
  gauge->Activate();
  EXPECT_EQ(gauge->ToggleState(true), Red);
  // Each pass sweeps for 1.1 seconds, holds the gauge and reads its area, then waits 2 seconds to
  // show that a held gauge does not finish. After four passes it has swept for 4.4 seconds, and
  // the 2 seconds after the loop bring it to its end.
  for (const HeatProgressBar::Area area : {Red, Orange, Blue, Green}) {
    Run(1.1);
    EXPECT_EQ(gauge->ToggleState(false), area);
    Run(2);
    EXPECT_FALSE(gauge->Finished);
    gauge->ToggleState(true);
  }
  Run(2);
  EXPECT_TRUE(gauge->Finished);
  EXPECT_NEAR(gauge->Angle(), 180, 1);

  // GetArea takes its angle as negative, while Angle() reads about +180 at the end of the sweep.
  EXPECT_EQ(HeatProgressBar::GetArea(-45), Red);
  EXPECT_EQ(HeatProgressBar::GetArea(-90), Orange);
  EXPECT_EQ(HeatProgressBar::GetArea(-135), Blue);
}

TEST_F(WidgetsTest, TheScaleBarHasTheOrderedWeightInItsMiddleAndStopsAtItsEnd) {
  const SceneObject& bar = Widget("ScaleBar");
  HorizontalScaleBar::ToggleScaleBar(true);
  // Each row holds the required weight, the current one and the indicator's x. Equal weights give
  // 0, and 30 of 5 stays at the right end of 330. With nothing required and nothing on the scale a
  // plain ratio would be 0 / 0, yet the indicator must stand at the left end.
  const std::tuple<float, float, float> cases[] = {{5, 0, -330}, {5, 5, 0}, {5, 30, 330}, {0, 0, -330}};
  for (const auto& [required, current, x] : cases) {
    HorizontalScaleBar::UpdateProgress.Raise(required, current);
    Run(0.3);
    EXPECT_NEAR(bar.Find("Indicator")->LocalPosition().x, x, 0.1f) << current;
  }
}

TEST_F(WidgetsTest, TheRollSliderFollowsTheRollJobAlone) {
  const Ref<Slider> slider = Widget("RollSlider").Child(0).Get<Slider>();
  JobBehaviour& other = *Spawn("StubJob: {jobType: Mixing}").Get<JobBehaviour>();
  JobBehaviour& roll = *Spawn("StubJob: {jobType: RollJob}").Get<JobBehaviour>();
  JobBehaviour::Activated.Raise(other);
  EXPECT_FALSE(slider->Object().IsActive());

  JobBehaviour::Activated.Raise(roll);
  // The end of another job must not hide the slider while the roll job is still active.
  JobBehaviour::Completed.Raise(other, false);
  roll.ChangeProgress(0.7f);
  EXPECT_TRUE(slider->Object().IsActive());
  EXPECT_EQ(slider->Value(), 0.7f);
  JobBehaviour::Completed.Raise(roll, false);
  EXPECT_FALSE(slider->Object().IsActive());
}

TEST_F(WidgetsTest, FillingTheQrBarEndsEveryDrain) {
  const SceneObject& bar = Spawn("template: Widgets/QrBar");
  const Ref<QrReaderProgressBarElement> element = bar.Get<QrReaderProgressBarElement>();
  // The drain starts first and the fill must win: half a second later the bar still holds 0.6.
  // Without a fill after it, the same call empties the bar in that time.
  element->EmptyProgress();
  element->FillProgress(0.6f);
  Run(0.5);
  EXPECT_EQ(FillOf(bar), 0.6f);
  element->EmptyProgress();
  Run(0.5);
  EXPECT_EQ(FillOf(bar), 0);
}

TEST_F(WidgetsTest, TheScoreBoardCountsAndTakesAPremiumPicture) {
  const SceneObject& board = Widget("ScoreBoard");
  const Ref<ScoreBoardElement> element = board.Get<ScoreBoardElement>();
  element->Activate(5);
  element->UpdateProgress(3);
  EXPECT_EQ(board.GetInChildren<Label>()->Text(), "3/5");

  // The template has to be on disk before Load asks for it by its name without the extension.
  WriteContent("Gold.yaml", "CanvasImage: {sprite: UI/Sprites/Star}");
  element->SwapToPremiumTool(Template<>::Load("Gold"));
  EXPECT_EQ(board.Find("Icon")->Get<CanvasImage>()->GetSprite().Path(), "UI/Sprites/Star");
}

TEST_F(WidgetsTest, AToolButtonAnswersForItsLatestToolOnly) {
  const SceneObject& button = Widget("ToolChoiceButton");
  std::string chosen;
  // Both tools go to the same button. The callback appends instead of assigning, so one left over
  // from the first round would show as a second name in the text.
  for (const char* name : {"old", "new"}) {
    button.Get<PTOrderSelectionElement>()->SetButtonData(
        std::make_shared<PurchasableTool>(PurchasableTool{.toolName = name}),
        {this, [&](const PurchasableToolPtr& tool) { chosen += tool->toolName; }});
  }
  button.Get<Button>()->Clicked.Raise();
  EXPECT_EQ(chosen, "new");
}

TEST_F(WidgetsTest, TheHintsHandKnowsEveryGesture) {
  const Ref<SceneObject> hand = Spawn("template: Screens/Hint").Find("HintHand");
  hand->SetActive(true);
  // The loop relies on the enum counting up from 0 without gaps. A gesture added after the last
  // one named here is not reached until this bound moves. Each enum name must also be the name of
  // a state in the hand's animator.
  for (int gesture = 0; gesture <= static_cast<int>(TutorialHandAnimation::ShortBottomToTopSwipe);
       ++gesture) {
    const std::string_view name = EnumName(static_cast<TutorialHandAnimation>(gesture));
    hand->Get<Animator>()->Play(name);
    Tick();
    EXPECT_EQ(hand->Get<Animator>()->CurrentState(), name);
  }
}

}  // namespace
}  // namespace gc
