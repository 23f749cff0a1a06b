/*
 * Runs the grinding from finding the bud to completing the job. `Activate` prepares the bud before
 * the base class activates the job, so that the bud is measured and clipped by then. When the bud
 * is gone the job completes at once, or, for the space cake, after a pause that ends with the
 * pieces frozen.
 */
#include "minigames/roll_a_joint/grind_the_bud_job_behaviour.h"

#include "engine/physics/rigid_body.h"
#include "game/input/input_controller.h"
#include "minigames/props/cooking_pot_behaviour.h"
#include "minigames/roll_a_joint/bud_behaviour.h"

namespace gc {
namespace {

constexpr float kFreezeDelay = 0.5f;

}  // namespace

GC_COMPONENT(GrindTheBudJobBehaviour);

void GrindTheBudJobBehaviour::Describe(Fields& fields) {
  GrindingJob::Describe(fields);
  fields.Require("tutorialPoint", _tutorialPoint);
  fields.Add("tutorialTextPosition", _tutorialTextPosition);
  fields.Add("spaceCakeMinigame", _spaceCakeMinigame);
}

void GrindTheBudJobBehaviour::Activate() {
  // A `BudBehaviour` must be under this root, with the bud already in it as its first child,
  // because `PrepareBud` measures that child.
  SceneObject& bud = Object().Root().GetInChildren<BudBehaviour>()->Object();
  _weedParticleSpawn->SetParent(bud);
  PrepareBud(bud);

  JobBehaviour::Activate();
  ActivateTutorial.Raise();
  // Waiting one physics step puts this after whatever the calls above do to the input straight
  // away.
  After(Clock::kPhysicsStep, [] { InputController::Instance()->ToggleInput(true); });
}

void GrindTheBudJobBehaviour::Complete(bool success) {
  StartInterstitialAfterJob();
  JobBehaviour::Complete(success);
}

std::optional<TutorialData> GrindTheBudJobBehaviour::GetTutorialData() const {
  return TutorialData{.TutorialText = "Drag To Grind",
                      .TutorialSpritePositions = {_tutorialPoint->Position()},
                      .Animation = TutorialHandAnimation::SwipeContinuously,
                      .TextPosition = _tutorialTextPosition,
                      .HasPositionOffset = true};
}

void GrindTheBudJobBehaviour::UpdateReference(SceneObject& object) {
  // Objects without a pot are passed over, and the parent set before stays.
  if (object.Get<CookingPotBehaviour>()) _grindedWeedParent = object.Child(0);
}

void GrindTheBudJobBehaviour::OnBudGround() {
  // The first call for the space cake reads false and schedules the freeze; a further one reads
  // true and completes at once. In other minigames the flag is not touched.
  if (!_spaceCakeMinigame || std::exchange(_finished, true)) {
    Complete(true);
    return;
  }

  After(kFreezeDelay, [this] {
    FreezePieces();
    Complete(true);
  });
}

void GrindTheBudJobBehaviour::FreezePieces() const {
  // This takes in each body below the parent, not just the pieces that were spawned.
  for (const auto& body : _grindedWeedParent->GetAllInChildren<RigidBody>()) body->SetKinematic(true);
}

}  // namespace gc
