#include "minigames/match/selectible_item_behaviour.h"

#include <utility>

#include "engine/core/clock.h"
#include "engine/physics/physics.h"
#include "minigames/match/tidy_around_job.h"

namespace gc {
namespace {

constexpr float kBoxReach = 2.5f;
/// Metres below the tray's floor at which an item has left the table, and above it at which one that has come
/// to rest lies on top of the walls.
constexpr float kFallenDepth = 1;
constexpr float kStrandedHeight = 3;

}  // namespace

GC_COMPONENT(SelectibleItemBehaviour);

void SelectibleItemBehaviour::Describe(Fields& fields) {
  fields.Require("type", Type);
  fields.Add("transitionSpeed", _transitionSpeed);
}

void SelectibleItemBehaviour::OnCreate() {
  _floorHeight = Object().Position().y;
  _restingPosition = Object().Position();
  _restingRotation = Object().Rotation();
}

void SelectibleItemBehaviour::OnPhysicsStep() {
  // One that waits in a slot is held there, wherever it last lay.
  const Ref<RigidBody> body = Get<RigidBody>();
  if (state != State::Idle || body->IsKinematic()) return;

  SceneObject& object = Object();
  // Knocked or thrown hard, an item can fly over the rim or onto the walls, out of reach, and the level would
  // never end without it. Heights are from the floor, not from where it last lay: one that lay on top of a
  // pile may well be put down on the floor.
  const float height = object.Position().y - _floorHeight;
  if (height < -kFallenDepth || (height > kStrandedHeight && body->IsSleeping())) {
    object.SetPosition(_restingPosition);
    object.SetRotation(_restingRotation);
    body->Sleep();
    body->WakeUp();
  } else if (body->IsSleeping()) {
    _restingPosition = object.Position();
    _restingRotation = object.Rotation();
  }
}

TidyAroundJob& SelectibleItemBehaviour::Job() const { return *Object().GetInParents<TidyAroundJob>(); }

void SelectibleItemBehaviour::Release() {
  if (Distance(Object().Position(), Job().MatchBox->Box->Position()) < kBoxReach) {
    ToggleToLocked();
  } else {
    ToggleToIdle();
  }
}

void SelectibleItemBehaviour::ToggleToLocked() {
  state = State::Locked;
  Job().PutOnSide(*this);
  Get<RigidBody>()->SetKinematic(true);
}

void SelectibleItemBehaviour::ToggleToIdle() {
  state = State::Idle;
  Get<RigidBody>()->SetKinematic(false);
  Get<Collider>()->SetEnabled(true);
  Get<Collider>()->SetTrigger(false);
}

void SelectibleItemBehaviour::ToggleToMove() {
  state = State::Moving;
  _lastStep = Clock::Time();
  Get<RigidBody>()->SetKinematic(true);
}

void SelectibleItemBehaviour::HandleMoveToTopPoint() {
  if (state != State::Moving) return;
  const auto sinceLastStep = static_cast<float>(Clock::Time() - std::exchange(_lastStep, Clock::Time()));
  Object().SetPosition(Lerp(Object().Position(), Job().ItemHoldPoint, sinceLastStep * _transitionSpeed));
}

}  // namespace gc
