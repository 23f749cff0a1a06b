/*
 * Tests how elements are shown, hidden, enabled and disabled when several keys can hold them back
 * and animations stretch a change over time. Make spawns an element and notes its events in
 * _events: "showing" or "hiding" when a change starts, "shown" or "hidden" when it settles.
 * Comparing the whole list checks the order and also that nothing was raised twice. The later
 * tests cover a scaler that follows the screen's shape and the events of simple panels.
 */
#include "engine/core/screen.h"
#include "support/engine_test.h"
#include "ui/toolkit/activation_fade_animation_behaviour.h"
#include "ui/toolkit/pulse_animation_behaviour.h"
#include "ui/toolkit/scene_object_scaler_by_aspect_ratio.h"
#include "ui/toolkit/simple_nav_panel.h"

namespace gc::JXToolbox {
namespace {

using Behaviours::UI::PulseAnimationBehaviour;
using testing::ElementsAre;
using Views::Elements::UIElement;

class ElementTest : public EngineTest {
 protected:
  UIElement& Make(std::string_view yaml) {
    UIElement& element = *Spawn(yaml).Get<UIElement>();
    // The handlers are added after the spawn, so states set while spawning leave no entry.
    element.ActiveStateChanging.Add(this, [this](bool on) { _events.push_back(on ? "showing" : "hiding"); });
    element.ActiveStateChanged.Add(this, [this](bool on) { _events.push_back(on ? "shown" : "hidden"); });
    return element;
  }

  std::vector<std::string> _events;
};

TEST_F(ElementTest, StaysHiddenWhileAnyKeyHoldsIt) {
  UIElement& element = Make("{ImageElement: {container: Body}, children: [{name: Body, active: false}]}");
  element.SetActive(true);
  element.SetActive(true);
  EXPECT_THAT(_events, ElementsAre("showing", "shown"));

  // Two keys hold the element but it hides only once. Giving back "ad" leaves "tutorial", and
  // "stranger" held nothing, so neither shows it again.
  element.SetActive(false, "ad");
  element.SetActive(false, "tutorial");
  element.SetActive(true, "ad");
  element.SetActive(true, "stranger");
  EXPECT_FALSE(element.IsActive());
  element.ClearActiveLocks();
  EXPECT_TRUE(element.IsActive());
  EXPECT_THAT(_events, ElementsAre("showing", "shown", "hiding", "hidden", "showing", "shown"));
}

TEST_F(ElementTest, SettlesWhenItsAnimationEndsAndForgetsOneThatWasCutShort) {
  UIElement& element = Make("{UIElement: {}, ActivationScaleAnimationBehaviour: {}}");
  // With the game's time stopped the animation must still play, or the element would never settle
  // below.
  Clock::SetTimeScale(0);
  element.SetActive(false);
  Run(0.2);
  EXPECT_TRUE(element.IsActive());
  // The hiding is 0.2 seconds old and the element still counts as active. Turning back now must
  // drop the pending end, so the list has no "hidden".
  element.SetActive(true);
  Run(1);
  EXPECT_THAT(_events, ElementsAre("hiding", "showing", "shown"));

  element.SetActive(false);
  Run(0.3);
  EXPECT_FALSE(element.IsActive());
  EXPECT_EQ(element.Object().LocalScale(), Vec3(0.6f, 0.6f, 1));
  // The last argument turns the animation off: the full scale is there without any Run.
  element.SetActive(true, {}, false);
  EXPECT_EQ(element.Object().LocalScale(), Vec3(1));
}

TEST_F(ElementTest, FadesInFromClearAfterItsDelay) {
  UIElement& element =
      Make("{active: false, CanvasImage: {}, UIElement: {}, ActivationFadeAnimationBehaviour: {delay: 0.5}}");
  element.SetActive(true);
  Run(0.45);
  EXPECT_EQ(element.Get<CanvasDrawable>()->GetColor(), kClear);
  Run(0.35);
  EXPECT_EQ(element.Get<CanvasDrawable>()->GetColor(), kBlack);
  EXPECT_THAT(_events, ElementsAre("showing", "shown"));
}

TEST_F(ElementTest, ADisabledElementIsMaskedAndItsPulseRests) {
  UIElement& element = Make(R"(
    scale: 2
    UIElement: {}
    ElementMaskBehaviour: {masks: [Mask]}
    PulseAnimationBehaviour: {element: ., delay: 0.5, ignoreTimeScale: true, setToDefaultOnDisable: true}
    children: [{name: Mask, active: false, CanvasImage: {}}]
  )");
  const SceneObject& object = element.Object();
  int steps = 0;
  element.Get<PulseAnimationBehaviour>()->AnimationStepCompleted.Add(this, [&](auto&) { ++steps; });
  Clock::SetTimeScale(0);
  // Shorter than the delay of 0.5, so the pulse has not begun when the element is disabled.
  Run(0.4);
  element.SetEnable(false, "a");
  element.SetEnable(false, "b");
  // Only "b" is given back. "a" still holds the element, so the mask stays on and the scale at
  // rest.
  element.SetEnable(true, "b");
  Run(1);
  EXPECT_TRUE(object.Find("Mask")->IsActive());
  EXPECT_EQ(object.LocalScale(), Vec3(2));

  element.ClearEnableLocks();
  EXPECT_FALSE(object.Find("Mask")->IsActive());
  // The delay counts afresh from the enabling. Had the earlier 0.4 seconds counted, the pulse
  // would have started by now.
  Run(0.45);
  EXPECT_EQ(object.LocalScale(), Vec3(2));
  Run(1.1);
  // The pulse grows by a tenth of the object's own scale: 2 becomes 2.2.
  EXPECT_THAT(object.LocalScale(), IsNear(Vec3(2.2f), 0.01f));
  EXPECT_EQ(steps, 1);

  element.SetActive(false);
  Run(1);
  EXPECT_EQ(object.LocalScale(), Vec3(2));
  element.SetActive(true);
  Run(1);
  EXPECT_GT(object.LocalScale().x, 2);
}

TEST_F(ElementTest, TheScalerSharesTheDifferenceInShapeBetweenWidthAndHeight) {
  ASSERT_EQ(Screen::Aspect(), 0.5f);
  SceneObject& root = Spawn(R"(
    children:
      - {scale: 9, SceneObjectScalerByAspectRatio: {match: 0}}
      - {scale: 9, active: false, SceneObjectScalerByAspectRatio: {match: 0.75}}
      - {Camera: {}}
  )");
  EXPECT_THAT(root.Child(0).LocalScale(), IsNear(Vec3(8, 9, 9)));

  Vec3 seen;
  SceneObject& late = root.Child(1);
  late.Get<Behaviours::SceneObjectScalerByAspectRatio>()->DoAfterConfigure(
      {this, [&] { seen = late.LocalScale(); }});
  // The object is spawned inactive so that the callback is in place before this line configures
  // the scaler.
  late.SetActive(true);
  // One unit of scale is shared out by match. With 0 the width takes all of it, 9 to 8; with 0.75
  // the width loses 0.25 and the height 0.75.
  EXPECT_THAT(seen, IsNear(Vec3(8.75f, 8.25f, 9)));
}

// Each panel passes itself as the template argument, so the base, and with it the static events,
// exists once per kind.
class ShopPanel : public Packages::SimpleNav::Panel<ShopPanel> {};
class MapPanel : public Packages::SimpleNav::Panel<MapPanel> {};

TEST_F(ElementTest, EachKindOfSimplePanelHasItsOwnEvents) {
  Scene::Create("Shop").Add<ShopPanel>();
  const auto note = [this](auto& panel) { _events.push_back(panel.Object().IsActive() ? "open" : "closed"); };
  ShopPanel::Opened.Add(this, note);
  ShopPanel::Closed.Add(this, note);
  // Nothing opens a MapPanel, so an event shared between the kinds would show as an extra entry.
  MapPanel::Opened.Add(this, note);

  ShopPanel::Instance()->Close();
  ShopPanel::Instance()->Open({});
  EXPECT_THAT(_events, ElementsAre("closed", "open"));
}

}  // namespace
}  // namespace gc::JXToolbox
