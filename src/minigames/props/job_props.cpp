/*
 * Reacts to job events that are not tied to one job, and so acts only when the job sits on the
 * same scene object as this component. Activation switches the props on with a bounce, and
 * completion shrinks them and then switches them off.
 */
#include "minigames/props/job_props.h"

#include "engine/tween/tween.h"

namespace gc {
namespace {

constexpr Vec3 kBounce{0, 0.15f, 0};
constexpr float kBounceSeconds = 0.5f;
constexpr float kShrinkSeconds = 0.4f;

}  // namespace

GC_COMPONENT(JobProps);

void JobProps::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Add("props", _props);
  fields.Add("keepsProps", _keepsProps);
  fields.Add("successEffect", _successEffect);
}

void JobProps::OnCreate() {
  JobBehaviour::Activated.Add(this, [this](JobBehaviour& job) {
    if (&job.Object() == &Object()) BringOn();
  });
  JobBehaviour::Completed.Add(this, [this](JobBehaviour& job, bool success) {
    if (&job.Object() == &Object()) ClearAway(success);
  });
}

void JobProps::BringOn() const {
  if (!_props) return;
  _props->SetActive(true);
  // The punch is a share of the props' own scale: at a y scale of 2 it is 0.3, and x and z stay as
  // they are.
  Tween::PunchScale(_props, _props->LocalScale() * kBounce, kBounceSeconds);
}

// Failure clears the props too; only the effect depends on `success`.
void JobProps::ClearAway(bool success) {
  if (success && _successEffect) _successEffect->Play();
  if (!_props || _keepsProps) return;
  Tween::Scale(_props, 0.f, kShrinkSeconds).SetEase(Ease::InBack).OnComplete(this, [this] {
    _props->SetActive(false);
  });
}

}  // namespace gc
