/*
 * Plays a chain of stages without input: the jar arrives, its cap opens, one bud is lifted out and
 * then lowered onto the holder. Each stage starts from the completion of the one before. The jar
 * comes from the job's children or from the pick event, and must be known before BringJar runs.
 */
#include "minigames/roll_a_joint/take_bud_from_jar_job_behaviour.h"

#include <algorithm>

#include "engine/tween/tween.h"
#include "minigames/pick_the_weed/pick_the_weed_jar_job.h"

namespace gc {
namespace {

constexpr float kLookAtSeconds = 0.01f;

/// Of two that are equally big, the lower is the lesser.
bool IsLesserBud(Ref<SceneObject> a, Ref<SceneObject> b) {
  // Size is the length of the scale vector, so a bud scaled (1, 1, 1) measures about 1.73 and one
  // scaled (1.2, 1.2, 1.2) about 2.08.
  const float sizeOfA = Length(a->WorldScale());
  const float sizeOfB = Length(b->WorldScale());
  return Approximately(sizeOfA, sizeOfB) ? a->Position().y < b->Position().y : sizeOfA < sizeOfB;
}

}  // namespace

GC_COMPONENT(TakeBudFromJarJobBehaviour);

void TakeBudFromJarJobBehaviour::Describe(Fields& fields) {
  JobBehaviour::Describe(fields);
  fields.Require("jarPosition", _jarPosition);
  fields.Require("budSeparatePosition", _budSeparatePosition);
  fields.Require("budParent", _budParent);
  fields.Add("jarMoveDuration", _jarMoveDuration);
  fields.Add("budMoveDuration", _budMoveDuration);
  fields.Add("spaceCakeMinigame", _spaceCakeMinigame);
}

void TakeBudFromJarJobBehaviour::OnCreate() {
  JobBehaviour::OnCreate();
  if (_spaceCakeMinigame) {
    _jar = Object().GetInChildren<WeedJarBehaviour>();
  } else {
    // Subscribed at creation and not at activation, since by then the jar must already have been
    // picked.
    PickTheWeedJarJob::WeedJarPicked.AddOnce(this, [this](Ref<WeedJarBehaviour> jar) { _jar = jar; });
  }
}

void TakeBudFromJarJobBehaviour::Activate() {
  // The marker has to face the camera before the jar sets off, because BringJar reads its rotation
  // once as the target. Hence the wait for even so short a tween.
  Tween::LookAt(_jarPosition, JobVcam->Object().Position(), kLookAtSeconds, LookAxes::YOnly)
      .OnComplete(this, &TakeBudFromJarJobBehaviour::BringJar);
  JobBehaviour::Activate();
}

void TakeBudFromJarJobBehaviour::BringJar() {
  Tween::Rotate(_jar->Object(), _jarPosition->Rotation(), _jarMoveDuration);
  // The turn and the move last equally long, so the end of the move stands for both.
  Tween::Move(_jar->Object(), _jarPosition->Position(), _jarMoveDuration).OnComplete(this, [this] {
    _jar->OpenCap({this, &TakeBudFromJarJobBehaviour::LiftBud}, false);
  });
}

void TakeBudFromJarJobBehaviour::LiftBud() {
  _jar->FillTheJar();
  const std::vector<Ref<SceneObject>> buds = _jar->GetBudsInsideJar();
  if (buds.empty()) Fail("the jar has no buds");

  // Of equally big buds this takes the highest.
  _selectedBud = *std::ranges::max_element(buds, IsLesserBud);
  _jar->RemoveFromWeedsList(_selectedBud);
  // Under the jar, the bud would be switched off together with it in LowerBud.
  _selectedBud->SetParent(_budParent);
  Tween::Move(_selectedBud, _budSeparatePosition->Position(), _budMoveDuration)
      .OnComplete(this, &TakeBudFromJarJobBehaviour::LowerBud);
}

void TakeBudFromJarJobBehaviour::LowerBud() {
  Tween::Rotate(_selectedBud, _budParent->EulerAngles(), _budMoveDuration);
  // Zero in the holder's space, so the bud ends exactly on the holder.
  Tween::LocalMove(_selectedBud, Vec3(), _budMoveDuration).OnComplete(this, [this] {
    _jar->Object().SetActive(false);
  });
  // The callback that hides the jar still needs this object after completion, for 2 seconds at the
  // default duration.
  Complete(true);
}

}  // namespace gc
