/*
 * Brings the bong under the grater and sends the ground pieces into its bowl. UpdateReference has
 * to run first, because it supplies the bong that Activate moves and the bowl that the pieces fly
 * to. Activate prepares the bud at once, but sets it going only when the bong's two-second move is
 * over. Complete disposes of the bud before the job ends.
 */
#include "minigames/bong_hit/grind_the_weed_job.h"

#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "minigames/bong_hit/bong_behaviour.h"
#include "minigames/bong_hit/bong_lit_trigger_behaviour.h"

namespace gc {
namespace {

constexpr float kBongMoveSeconds = 2;
constexpr float kPieceFlightSeconds = 0.5f;
constexpr float kHintDrop = 0.18f;

}  // namespace

GC_COMPONENT(GrindTheWeedJob);

void GrindTheWeedJob::Describe(Fields& fields) {
  GrindingJob::Describe(fields);
  fields.Require("bongPoint", _bongPoint);
  fields.Require("budBehaviour", _budBehaviour);
}

void GrindTheWeedJob::UpdateReference(SceneObject& bong) {
  _bong = bong;
  _grindedWeedTarget = bong.GetInChildren<BongLitTriggerBehaviour>()->Object();

  const Vec3 pipe = bong.Get<BongBehaviour>()->offsetPipePoint;
  // The sideways part is dropped: a pipe point of (0.3, 1.2, -0.4) shifts the spawn's parent, the
  // camera and the bud by (0, 1.2, -0.4).
  const Vec3 shift{0, pipe.y, pipe.z};
  Shift(*_weedParticleSpawn->Parent(), shift);
  Shift(JobVcam->Object(), shift);
  Shift(_budBehaviour->Object(), shift);
}

void GrindTheWeedJob::Activate() {
  JobBehaviour::Activate();
  PrepareBud(_budBehaviour->Object());

  Tween::Move(_bong, _bongPoint->Position(), kBongMoveSeconds);
  Tween::Rotate(_bong, _bongPoint->Rotation(), kBongMoveSeconds);
  // The wait equals the length of both tweens, so grinding and its hint begin as the bong arrives.
  After(kBongMoveSeconds, [this] {
    _budBehaviour->Activate(*this);
    ActivateTutorial.Raise();
  });
}

void GrindTheWeedJob::Complete(bool success) {
  _budBehaviour->Dispose();
  JobBehaviour::Complete(success);
}

std::optional<TutorialData> GrindTheWeedJob::GetTutorialData() const {
  return TutorialData{.TutorialText = "Swipe To Grind",
                      .TutorialSpritePositions = {_weedParticleSpawn->Position() - kUp * kHintDrop},
                      .Animation = TutorialHandAnimation::SwipeContinuously,
                      .TextPosition = -750,
                      .HasPositionOffset = true};
}

void GrindTheWeedJob::OnPieceSpawned(GrindedWeedBehaviour& piece) {
  // Kinematic, so that gravity and collisions do not fight the tween that carries the piece.
  piece.Rigidbody()->SetKinematic(true);
  piece.Rigidbody()->SetCollisionDetection(RigidBody::Detection::Continuous);

  // The scatter reaches half the spawn radius at most: a radius of 0.2 lands pieces within 0.1 of
  // the bowl's position.
  const Vec3 scatter = Random::InsideUnitSphere() * _particleSpawnRadius * 0.5f;
  Tween::Move(piece.Object(), _grindedWeedTarget->Position() + scatter, kPieceFlightSeconds)
      .SetEase(Ease::Linear);
}

}  // namespace gc
