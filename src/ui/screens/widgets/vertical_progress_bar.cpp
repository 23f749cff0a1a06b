/*
 * Runs a gauge through static calls, so callers need no reference to it. `UpdateValue` only stores
 * the eased progress; the active gauge reads it on its next physics step, moves the arrow and
 * reports entry into the red. `Activate` and `Stop` reach the gauge as events.
 */
#include "ui/screens/widgets/vertical_progress_bar.h"

#include <array>

#include "foundations/coroutine_controller.h"
#include "foundations/extensions/math_extensions.h"

namespace gc {
namespace {

using Area = VerticalProgressBar::Area;
using enum VerticalProgressBar::AreaType;

// The arrow's local heights. Widgets/Sprites/SmokeGauge is drawn to them.
constexpr float kBottom = -189.2f;
constexpr float kTop = 189.2f;
constexpr std::array kAreas{Area{kBottom, -45.5f, Yellow}, Area{-45.5f, 57.9f, Orange},
                            Area{57.9f, 145.9f, Green}, Area{145.9f, kTop, Red}};
// The red edge as progress, to compare without a height: (145.9 + 189.2) / 378.4, about 0.886.
constexpr float kRedAreaStart = MathExtensions::Normalize(kAreas.back().Start, kBottom, kTop);

float HeightAt(float progress) { return MathExtensions::Denormalize(progress, kBottom, kTop); }

}  // namespace

GC_COMPONENT(VerticalProgressBar);

void VerticalProgressBar::Activate(Action<> onEnteredRedArea) {
  const auto activate = [onEnteredRedArea] {
    *_enteredRedArea = onEnteredRedArea;
    _activated.Raise();
  };
  // Waits for a gauge to subscribe in `OnCreate`; raised earlier, the event would reach nobody.
  CoroutineController::DoAfterCondition([] { return _activated.ListenerCount() > 0; }, Unowned(activate));
}

Area VerticalProgressBar::GetArea() {
  // Neighbours share an edge and the first match wins, so -45.5 is Yellow. A progress of 0.5 gives
  // height 0, which is Orange.
  for (const Area& area : kAreas) {
    if (area.IsArrowInArea(HeightAt(*_progress))) return area;
  }
  return {};
}

void VerticalProgressBar::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Require("content", _content);
  fields.Require("arrow", _arrow);
}

void VerticalProgressBar::OnActivated() {
  _stoped.AddOnce(this, &VerticalProgressBar::OnStopped);
  *_progress = 0;
  PlaceArrow();
  _isActivated = true;
  _inRedArea = false;
  _content->SetActive(true);
}

void VerticalProgressBar::OnPhysicsStep() {
  if (!_isActivated) return;

  // Comparing with the last step's flag makes the callback fire on entry, not on each step spent
  // in the red. Leaving and coming back fires it again.
  const bool wasInRedArea = std::exchange(_inRedArea, *_progress >= kRedAreaStart);
  if (_inRedArea && !wasInRedArea) (*_enteredRedArea)();
  PlaceArrow();
}

void VerticalProgressBar::OnStopped() {
  _isActivated = false;
  _content->SetActive(false);
}

void VerticalProgressBar::PlaceArrow() {
  const Vec3 position = _arrow->LocalPosition();
  _arrow->SetLocalPosition({position.x, HeightAt(*_progress), position.z});
}

}  // namespace gc
