#include "minigames/match/selectible_item_behaviour.h"

#include "engine/physics/physics.h"
#include "minigames/match/tidy_around_job.h"

namespace gc {
namespace {

constexpr float kBoxReach = 2.5f;
/// An item this far below where it lay has left the table.
constexpr float kFallenDepth = 3;
/// It comes back from this high above where it lay.
constexpr float kReturnHeight = 1;

}  // namespace

GC_COMPONENT(SelectibleItemBehaviour);

void SelectibleItemBehaviour::Describe(Fields& fields) {
  fields.Require("type", Type);
  fields.Add("transitionSpeed", _transitionSpeed);
}

void SelectibleItemBehaviour::OnStart() { _home = Object().Position(); }

void SelectibleItemBehaviour::OnPhysicsStep() {
  // A knock in the pile can fling an item off the table, and without it the pile could not be finished.
  if (state != State::Idle || Object().Position().y > _home.y - kFallenDepth) return;
  Object().SetPosition(_home + kUp * kReturnHeight);
  Get<RigidBody>()->SetVelocity({});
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
  Get<RigidBody>()->SetKinematic(true);
}

void SelectibleItemBehaviour::HandleMoveToTopPoint() const {
  if (state != State::Moving) return;
  Object().SetPosition(Lerp(Object().Position(), Job().ItemHoldPoint, Clock::Delta() * _transitionSpeed));
}

}  // namespace gc
