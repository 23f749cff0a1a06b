/*
 * Brings the drawer over the paper, and at the end parts the pieces that are kept from those that
 * are lost. Activation records where the drawer stood and which pieces it holds, and raises the
 * tutorial once the drawer has arrived. The tool reads both records, pours, and calls CompleteJob
 * with the pieces that stopped.
 */
#include "minigames/roll_a_joint/spill_grinded_weed_job_behaviour.h"

#include <algorithm>

#include "engine/tween/tween.h"

namespace gc {
namespace {

constexpr float kArrivalSeconds = 2;
constexpr float kPutAwaySeconds = 1;
constexpr Vec3 kPutAwayOffset{0, 0, -0.7f};

}  // namespace

GC_COMPONENT(SpillGrindedWeedJobBehaviour);

void SpillGrindedWeedJobBehaviour::Describe(Fields& fields) {
  JobBehaviour::Describe(fields);
  fields.Require("weedContainer", _weedContainer);
  fields.Require("innerContainer", _innerContainer);
  fields.Require("containerFrontPiece", _containerFrontPiece);
  fields.Require("weedContainerPosition", _weedContainerPosition);
  fields.Require("particleParent", _particleParent);
  fields.Require("particleParentInsidePaper", _particleParentInsidePaper);
  fields.Add("containerYOffset", _containerYOffset);
  fields.Require("tutorialPosition", _tutorialPosition);
}

void SpillGrindedWeedJobBehaviour::Activate() {
  _tutorialData = {.TutorialText = "Tap To Pour",
                   .TutorialSpritePositions = {_tutorialPosition->Position()},
                   .Animation = TutorialHandAnimation::Tap,
                   .TextPosition = -800,
                   .HasPositionOffset = true};

  _containerInitialPos = _weedContainer->Position();
  Vec3 overPaper = _weedContainerPosition->Position();
  // The marker gives x and z only. The drawer hovers at its own starting height plus the offset.
  overPaper.y = _containerInitialPos.y + _containerYOffset;
  Tween::Move(_weedContainer, overPaper, kArrivalSeconds).OnComplete(this, [this] {
    ActivateTutorial.Raise();
  });

  // Listed now, because the tool moves the pieces to another parent when it pours.
  _particles = _particleParent->Children();
  JobBehaviour::Activate();
}

void SpillGrindedWeedJobBehaviour::OnUpdate() {
  if (_changed) EndHint();
}

void SpillGrindedWeedJobBehaviour::CompleteJob(const std::vector<Ref<SceneObject>>& stoppedParticles) {
  // The tool has already brought the drawer back in x and z, but not in height, so this move also
  // lowers it.
  Tween::Move(_weedContainer, _containerInitialPos + kPutAwayOffset, kPutAwaySeconds);

  for (const Ref<SceneObject>& piece : _particles) {
    // An empty list of stopped pieces destroys all of them, and the job still completes.
    if (std::ranges::find(stoppedParticles, piece) == stoppedParticles.end()) piece->Destroy();
  }
  _particles = stoppedParticles;
  for (const Ref<SceneObject>& piece : _particles) piece->SetParent(_particleParentInsidePaper);
  Complete(true);
}

}  // namespace gc
