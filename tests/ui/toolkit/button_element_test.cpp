/*
 * Drives buttons with a simulated finger and checks that clicks, bound operations and press
 * animations agree. One scene serves all tests: the main button in the middle, a self-disabling
 * one and a miswired one 600 units away on either side, too far apart for a tap to reach two. The
 * fixture counts the main button's clicks in _clicks and keeps one pixel on that button and one
 * off it.
 */
#include "ui/toolkit/button_element.h"

#include "engine/canvas/button.h"
#include "support/finger.h"
#include "ui/toolkit/shadowed_button_click_animation_behaviour.h"

namespace gc::JXToolbox {
namespace {

using Behaviours::UI::ButtonAnimationState;
using Behaviours::UI::ShadowedButtonClickAnimationBehaviour;
using Views::Elements::ButtonElement;

class ButtonElementTest : public EngineTest {
 protected:
  ButtonElementTest() {
    _button->Clicked.Add(this, [this] { ++_clicks; });
    Tick();
    _inside = CanvasPointer::PixelOf(_button->Object());
  }

  // Gives the release animation 0.4 seconds to end before it looks, so it can follow a release
  // directly.
  void ExpectAtRest() {
    Run(0.4);
    EXPECT_EQ(_button->Object().LocalScale(), Vec3(1));
    EXPECT_THAT(_screen.Find("Face")->LocalPosition(), IsNear(Vec3()));
    EXPECT_EQ(_button->Get<ShadowedButtonClickAnimationBehaviour>()->State(), ButtonAnimationState::Idle);
  }

  SceneObject& _screen = Spawn(R"(
    Canvas: {}
    children:
      - name: Button
        CanvasRect: {size: 300}
        ButtonElement: {onClick: [{target: Dialog, call: Show}, {target: Badge, call: Deactivate}]}
        ButtonActivationScaleAnimationBehaviour: {}
        ButtonClickScaleAnimationBehaviour: {button: .}
        ShadowedButtonClickAnimationBehaviour: {buttonImage: Face, movement: 20, pressedColor: black}
        children: [{name: Face, CanvasImage: {}}]
      - {name: Dialog, active: false, UIElement: {}}
      - {name: Badge}
      - {name: Once, CanvasRect: {size: 200, at: [0, 600]}, Button: {}, SelfDisablerButtonElement: {button: .}}
      - name: Miswired
        CanvasRect: {size: 200, at: [0, -600]}
        ButtonElement: {onClick: [{target: Dialog, call: Explode}]}
  )");
  // Must stay below _screen. Members are initialised in the order of their declaration, and this
  // one searches the scene that _screen spawned.
  Ref<ButtonElement> _button = _screen.GetInChildren<ButtonElement>();
  Finger _finger{*this};
  Vec2 _inside;
  const Vec2 _outside{20, 20};
  int _clicks = 0;
};

TEST_F(ButtonElementTest, SlidingOffCancelsAClickAndSlidingBackRevivesIt) {
  _finger.Drag(_inside, _outside);
  EXPECT_EQ(_clicks, 0);
  ExpectAtRest();

  _finger.Press(_inside);
  _finger.MoveTo(_outside);
  _finger.MoveTo(_inside);
  _finger.Release();
  // The click counts on release and only once, although the finger came onto the button twice.
  // Both bindings run from that one click.
  EXPECT_EQ(_clicks, 1);
  EXPECT_TRUE(_screen.Find("Dialog")->IsActive());
  EXPECT_FALSE(_screen.Find("Badge")->IsActive());

  _finger.Tap(_inside);
  EXPECT_EQ(_clicks, 2);
  ExpectAtRest();
}

TEST_F(ButtonElementTest, TurnedOffUnderTheFingerItComesUpWithoutAClickAndStaysOffForEveryKey) {
  _finger.Press(_inside);
  // Long enough for the press to play out: the face has moved by the 20 units of movement and
  // taken the pressedColor from the scene.
  Run(0.4);
  EXPECT_EQ(_button->Object().LocalScale(), Vec3(0.8f));
  EXPECT_NEAR(_screen.Find("Face")->LocalPosition().y, -20, 1e-3f);
  EXPECT_EQ(_screen.Find("Face")->Get<CanvasImage>()->GetColor(), kBlack);

  _button->SetInteractable(false, "price");
  _button->SetInteractable(false, "offline");
  _finger.Release();
  ExpectAtRest();
  // Two keys hold the button off, so giving back "price" leaves it held by "offline" and the tap
  // does not count. Clearing the locks drops whatever is left.
  _button->SetInteractable(true, "price");
  _finger.Tap(_inside);
  EXPECT_EQ(_clicks, 0);

  _button->ClearInteractableLocks();
  _finger.Tap(_inside);
  EXPECT_EQ(_clicks, 1);
}

TEST_F(ButtonElementTest, ASelfDisablingButtonGoesOffWithItsFirstClick) {
  _finger.Tap(CanvasPointer::PixelOf(*_screen.Find("Once")));
  EXPECT_FALSE(_screen.GetInChildren<Button>()->IsInteractable());
}

TEST_F(ButtonElementTest, ABindingToAnUnknownOperationIsAnErrorThatNamesIt) {
  _finger.Tap(CanvasPointer::PixelOf(*_screen.Find("Miswired")));
  // ElementsAre asks for exactly one error, so a single tap must not report the binding twice.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no operation 'Explode'")));
}

}  // namespace
}  // namespace gc::JXToolbox
