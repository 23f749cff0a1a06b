/*
 * Turns the arrow while the dial is switched on, and derives everything else from the arrow's own
 * angle. That angle falls from 360 towards 180 during the sweep.
 */
#include "ui/screens/widgets/heat_progress_bar.h"

#include "engine/core/clock.h"

namespace gc {

GC_COMPONENT(HeatProgressBar);

// An arrow at 300 gives -60, which is Orange; one at 200 gives -160, which is Green.
HeatProgressBar::Area HeatProgressBar::GetArea(float angle) {
  if (angle < -359) return Area::Red;  // The arrow has not moved yet.
  if (angle < -135) return Area::Green;
  if (angle < -90) return Area::Blue;
  if (angle < -45) return Area::Orange;
  return angle < 0 ? Area::Red : Area::Orange;
}

void HeatProgressBar::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Require("arrowRotator", _arrowRotator);
  fields.Add("rotateSpeed", _rotateSpeed);
}

void HeatProgressBar::Activate() {
  Content().SetActive(true);
  _arrowRotator->SetRotation(_startRotation);
}

HeatProgressBar::Area HeatProgressBar::ToggleState(bool state) {
  _rotating = state;
  return GetArea(ArrowAngle() - 360);
}

void HeatProgressBar::OnUpdate() {
  // The sweep covers 360 down to 180 and rest is 0, so an angle strictly between 0 and 180 means
  // that the half turn is passed. An arrow at 179 has swept 181 degrees.
  if (ArrowAngle() > 0 && ArrowAngle() < 180) Finished = true;
  if (!_rotating || Finished) return;

  _arrowRotator->Rotate({0, 0, -Clock::Delta() * _rotateSpeed});
  _angle = 360 - ArrowAngle();
}

}  // namespace gc
