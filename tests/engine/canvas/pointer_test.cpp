/*
 * Drives buttons and a slider with a simulated finger and checks which object a press reaches and
 * when a click counts. The fixture fits the screen to 1080 by 2160 pixels, and the tests share its
 * finger and its click counter, which grows through a handler added to the button. Tests that need
 * just the target of a press ask NameAt for one pixel instead.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/spin_on_click.h"
#include "engine/core/screen.h"
#include "support/finger.h"

namespace gc {
namespace {

constexpr Vec2 kMiddle{540, 1080};
constexpr Vec2 kOutside{20, 20};

class CanvasPointerTest : public EngineTest {
 protected:
  CanvasPointerTest() { Screen::FitTo({1080, 2160}); }

  Ref<Button> SpawnButton() {
    const auto button =
        Spawn("{Canvas: {}, children: [{name: Ok, template: UI/Button}]}").GetInChildren<Button>();
    button->Clicked.Add(this, [this] { ++clicks; });
    return button;
  }

  static std::string NameAt(Vec2 pixel) {
    const Ref<SceneObject> hit = CanvasPointer::HitAt(pixel);
    return hit ? hit->Name() : "";
  }

  Finger finger{*this};
  int clicks = 0;
};

TEST_F(CanvasPointerTest, AButtonSinksAndClicksOnlyForAPressThatBeginsAndEndsOnIt) {
  const Ref<SceneObject> face = SpawnButton()->Object().Find("Face");
  const float rest = face->Position().y;

  // One drag leaves the button before the release and the other enters it after the press, so
  // neither may count.
  finger.Drag(kMiddle, kOutside);
  finger.Drag(kOutside, kMiddle);
  EXPECT_EQ(clicks, 0);

  finger.Press(kMiddle);
  EXPECT_LT(face->Position().y, rest);
  finger.MoveTo(kOutside);
  EXPECT_EQ(face->Position().y, rest);
  finger.MoveTo(kMiddle);
  finger.Release();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(face->Position().y, rest);
}

TEST_F(CanvasPointerTest, APressIsCancelledWithItsButton) {
  const Ref<Button> button = SpawnButton();
  // The first two switch the button off and on again before the release, so the press has to be
  // forgotten, not merely refused while the button is off. Destruction stands last because the
  // other two need the button alive.
  const std::function<void()> cancellations[] = {
      [&] { button->SetInteractable(false), button->SetInteractable(true); },
      [&] { button->Object().SetActive(false), button->Object().SetActive(true); },
      [&] { button->Object().DestroyNow(); }};
  for (const auto& cancel : cancellations) {
    finger.Press(kMiddle);
    cancel();
    finger.Release();
  }
  EXPECT_EQ(clicks, 0);
}

TEST_F(CanvasPointerTest, AClickMayDestroyItsOwnScreen) {
  const Ref<Button> button = SpawnButton();
  // Added after the counting handler, so the count is already 1 when the whole canvas, button
  // included, is destroyed in the middle of the raise.
  button->Clicked.Add(this, [&] { button->Object().Root().DestroyNow(); });
  finger.Tap(kMiddle);
  EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasPointerTest, ThePressGoesToTheTopmostThingThatTakesIt) {
  SceneObject& root = Spawn(R"(
    Canvas:
    children:
      - {name: Raised, Canvas: {order: 5}, CanvasRect: {size: 100}, Button: {interactable: false}}
      - {name: Behind, Button: {}}
      - name: Outer
        CanvasRect: {size: 10}
        Button:
        children: [{name: Inner, CanvasRect: {size: 400}, CanvasImage: {blocks: true}}]
      - {name: Blocker, CanvasRect: {anchor: FillTop, size: [0, 400]}, CanvasImage: {color: clear, blocks: true}}
      - {name: Decoration, CanvasImage: {}}
      - {name: Ghost, CanvasGroup: {takesPointer: false}, children: [{name: Lost, Button: {}}]})");

  // Order 5 lifts Raised above its later siblings, and it takes the press although it is not
  // interactable.
  EXPECT_EQ(NameAt(kMiddle), "Raised");
  // 150 pixels off the centre is outside Outer's own size of 10 but within Inner's 400, which
  // reaches 200 to each side. Inner blocks, and its press goes to the button above it.
  EXPECT_EQ(NameAt(kMiddle + 150.f), "Outer");
  // The strip of 400 at the top starts at y = 1760, and its clear colour does not stop it from
  // blocking.
  EXPECT_EQ(NameAt({540, 2100}), "Blocker");
  EXPECT_EQ(NameAt(kOutside), "Behind");

  root.Find("Raised")->SetLocalScale(0);
  EXPECT_EQ(NameAt(kMiddle), "Outer");
}

TEST_F(CanvasPointerTest, InTheWorldTheNearestCanvasThatFacesTheCameraIsPressed) {
  SceneObject& root = Spawn(R"(
    children:
      - {name: Eye, position: [0, 0, -3], Camera: {}}
      - {name: Near, rotation: [20, 30, 0], scale: 0.001, WorldCanvas: {}, CanvasRect: {size: 500}, Button: {}}
      - {name: Far, position: [0, 0, 1], WorldCanvas: {}, CanvasRect: {size: 2}, Button: {}})");
  const Ref<SceneObject> near = root.Find("Near");
  near->Get<Button>()->Clicked.Add(this, [this] { ++clicks; });

  finger.Tap(CanvasPointer::PixelOf(*near));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(NameAt(kMiddle + Vec2(300, 0)), "Far");

  // After half a turn Near shows its back and lets the press through to Far.
  near->Rotate({0, 180, 0});
  EXPECT_EQ(NameAt(kMiddle), "Far");
  Spawn("{Canvas: {}, children: [{name: Dimmer, template: UI/Dimmer}]}");
  EXPECT_EQ(NameAt(kMiddle), "Dimmer");
}

TEST_F(CanvasPointerTest, ASliderFollowsADragBeyondItsEnds) {
  SceneObject& root = Spawn(R"(
    Canvas:
    children: [{name: Volume, template: UI/Slider, CanvasRect: {size: [400, 80]}, Slider: {interactable: true}}])");

  // The slider spans 400 pixels around x = 540, from 340 to 740, so a press at 440 gives (440 -
  // 340) / 400 = 0.25.
  finger.Press(kMiddle - Vec2(100, 0));
  EXPECT_FLOAT_EQ(root.Find("Fill")->Get<CanvasImage>()->FillAmount(), 0.25f);
  // x is held at the right end, 740, and the change of y to 200 neither ends the drag nor takes
  // the handle off its track.
  finger.MoveTo({1000, 200});
  EXPECT_EQ(root.GetInChildren<Slider>()->Value(), 1);
  EXPECT_THAT(root.Find("Handle")->Position(), IsNear(Vec3(740, 1080, 0)));
}

TEST_F(CanvasPointerTest, TheSampleScenesButtonSpinsItsPlantBackIntoPlace) {
  Scene::Load("Scenes/Sample");
  const Ref<SpinOnClick> spinner = Scene::Find<SpinOnClick>();
  const SceneObject& plant = spinner->Object();
  const Vec3 rest = plant.Position();

  for (int tap = 0; tap < 2; ++tap) finger.Tap(CanvasPointer::PixelOf(*Scene::FindObject("Spin")));
  EXPECT_GT(Angle(plant.Rotation(), Quat()), 10);
  Run(1);
  EXPECT_THAT(plant.Position(), IsNear(rest));
  EXPECT_THAT(plant.Rotation(), IsNear(Quat()));
}

}  // namespace
}  // namespace gc
