/*
 * Draws the player's key count as filled and empty slots, and slides the strip in and out. It
 * listens for count changes only while enabled, so `OnEnable` also refreshes to catch up on those
 * it missed.
 */
#include "ui/screens/widgets/key_indicator_element.h"

#include "engine/canvas/canvas_tween.h"
#include "foundations/coroutine_controller.h"
#include "game/models/game_config.h"
#include "game/models/player_data.h"

namespace gc {

GC_COMPONENT(KeyIndicatorElement);

void KeyIndicatorElement::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Require("keyImages", _keyImages);
  fields.Require("emptyKeySprite", _emptyKeySprite);
  fields.Require("filledKeySprite", _filledKeySprite);
  fields.Require("container", _container);
}

void KeyIndicatorElement::OnEnable() {
  PlayerData::KeyCountChanged.Add(this, &KeyIndicatorElement::Refresh);
  Refresh();
}

void KeyIndicatorElement::OnDisable() { PlayerData::KeyCountChanged.RemoveAll(this); }

void KeyIndicatorElement::Refresh() {
  _container->Object().SetActive(GameConfig::Instance().KeyCollectionEnabled.Value());
  for (int i = 0; i < std::ssize(_keyImages); ++i) {
    // With 2 keys and three slots, slots 0 and 1 are filled and slot 2 is empty. Keys beyond the
    // number of slots are not shown.
    _keyImages[i]->SetSprite(i < PlayerData::KeyCount() ? _filledKeySprite : _emptyKeySprite);
  }
}

void KeyIndicatorElement::Toggle(bool state, float duration, float delay, Action<> onComplete,
                                 bool resetToInitial) {
  // Kept from the first toggle, because a later one may find the strip hidden or halfway.
  if (!_showenPosition) _showenPosition = _container->AnchoredPosition();
  const Vec2 shown = *_showenPosition;
  // Shown at x = -100 with a width of 300, the strip hides at 100 * 2 + 300 = 500, to the right of
  // its edge.
  const Vec2 hidden(std::abs(shown.x) * 2 + _container->Size().x, shown.y);

  if (resetToInitial) _container->SetAnchoredPosition(shown);
  Tween::KillAll(_container);
  // One routine key for each instance, so a newer toggle takes over from the older one, whose
  // `onComplete` is then dropped.
  CoroutineController::StartCoroutine(
      ToggleRoutine(state ? shown : hidden, duration, delay, std::move(onComplete)),
      fmt::format("ToggleRoutine{}", InstanceId()), true);
}

Routine KeyIndicatorElement::ToggleRoutine(Vec2 to, float duration, float delay, Action<> onComplete) {
  CanvasTween::AnchoredMove(_container, to, duration).SetEase(Ease::OutCubic).SetDelay(delay);
  // Leaves out the delay: with a duration of 0.5 and a delay of 0.3, `onComplete` comes at 0.5
  // while the slide ends at 0.8.
  co_await Seconds(duration);
  onComplete();
}

}  // namespace gc
