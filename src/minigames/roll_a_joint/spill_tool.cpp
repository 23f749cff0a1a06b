/*
 * Runs the pour as one chain that the first tap starts: tilt, open the front wall, wait, return,
 * complete. Every later step begins when the one before has ended. Meanwhile the stopper's event
 * fills the list of caught pieces, which goes to the job at the end.
 */
#include "minigames/roll_a_joint/spill_tool.h"

#include <algorithm>

#include "engine/tween/tween.h"
#include "game/input/input_controller.h"
#include "minigames/roll_a_joint/stopper_behaviour.h"

namespace gc {
namespace {

// From tap to completion the chain takes 1 + 2.2 + 1 = 4.2 seconds, and a piece that stops at any
// moment of it still counts.
constexpr float kTiltSeconds = 1;
constexpr float kPourSeconds = 2.2f;
constexpr float kReturnSeconds = 1;

}  // namespace

GC_COMPONENT(SpillTool);

void SpillTool::Describe(Fields& fields) {
  ToolBehaviour::Describe(fields);
  fields.Add("rotateAmount", _rotateAmount);
}

void SpillTool::ActivateTool() {
  ToolBehaviour::ActivateTool();
  _stoppedParticles.clear();
  StopperBehaviour::OnParticleStopped.Add(this, &SpillTool::OnParticleStopped);
}

void SpillTool::Dispose() {
  ToolBehaviour::Dispose();
  // The event is static and does not go away with the paper, so the tool has to take itself off
  // it.
  StopperBehaviour::OnParticleStopped.RemoveAll(this);
}

void SpillTool::OnParticleStopped(SceneObject& piece) {
  const Ref<SceneObject> stopped = piece;
  if (std::ranges::find(_stoppedParticles, stopped) == _stoppedParticles.end())
    _stoppedParticles.push_back(stopped);
}

void SpillTool::PressPerformed() {
  ToolBehaviour::PressPerformed();
  InputController::Release(this);  // Not just off: a popup that closes would switch it on for a second tap.
  SpillJob().FireStateChange(true);
  Spill();
}

void SpillTool::Spill() {
  const SpillGrindedWeedJobBehaviour& job = SpillJob();
  // A piece left under the drawer would be carried along by its tilt and its return.
  for (const Ref<SceneObject>& piece : job.Particles()) piece->SetParent(Object().Root());

  const Vec3 tilted = job.InnerContainer()->EulerAngles() + Vec3(0, 0, _rotateAmount);
  Tween::Rotate(job.InnerContainer(), tilted, kTiltSeconds).OnComplete(this, [this] {
    // The wall holds until the tilt is complete, so the waiting time counts from the moment the
    // drawer opens.
    SpillJob().ContainerFrontPiece()->SetActive(false);
    After(kPourSeconds, [this] { ReturnContainer(); });
  });
}

void SpillTool::ReturnContainer() {
  const SpillGrindedWeedJobBehaviour& job = SpillJob();
  // Goes to no rotation at all, not to a remembered angle, so the inner part is expected to start
  // unrotated in its parent.
  Tween::LocalRotate(job.InnerContainer(), Quat(), kReturnSeconds);

  Vec3 home = job.ContainerInitialPos();
  home.y = job.WeedContainer()->Position().y;
  Tween::Move(job.WeedContainer(), home, kReturnSeconds).OnComplete(this, [this] {
    SpillJob().CompleteJob(_stoppedParticles);
  });
}

}  // namespace gc
