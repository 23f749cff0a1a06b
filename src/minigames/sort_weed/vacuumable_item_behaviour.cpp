/*
 * Carries one bud through a cycle of states: Idle, Moving while it flies, Done once it rides with
 * its target, Released while it falls, then Idle again. OnUpdate works in Moving alone, so a bud
 * in another state is left to its parent or to physics.
 */
#include "minigames/sort_weed/vacuumable_item_behaviour.h"

#include "engine/physics/physics.h"

namespace gc {
namespace {

constexpr float kTumbleSpeed = 15;  ///< Degrees a second.
constexpr float kSuckSpeed = 5;
constexpr float kArrivalDistance = 0.1f;
constexpr float kSolidAgainAfter = 0.2f;
constexpr float kIdleAgainAfter = 2;

}  // namespace

GC_COMPONENT(VacuumableItemBehaviour);

void VacuumableItemBehaviour::Describe(Fields& fields) {
  fields.Add("type", Type);
  fields.Add("renderer", _renderer);
  fields.Require("greenWeed", _greenWeed);
  fields.Require("redWeed", _redWeed);
}

void VacuumableItemBehaviour::OnCreate() {
  // Taken before a flight can reparent the bud, since SetReleased needs it to put the bud back.
  _home = Object().Parent();
  if (!_renderer) _renderer = Get<MeshRenderer>();
}

void VacuumableItemBehaviour::SetColor(ItemSelectionType type) {
  Type = type;
  _renderer->SetMaterial(0, type == ItemSelectionType::First ? _greenWeed : _redWeed);
}

void VacuumableItemBehaviour::SetMoving(SceneObject& target) {
  state = State::Moving;
  _target = target;
  // Solid, it could jam against those that are in the pipe already.
  Get<RigidBody>()->SetKinematic(true);
  Get<Collider>()->SetTrigger(true);
}

void VacuumableItemBehaviour::OnUpdate() {
  if (state != State::Moving) return;

  Object().Rotate(Vec3(kTumbleSpeed * Clock::Delta()));
  // The step is scaled by frame time, so a bud 2 units away takes about 0.4 seconds at 5 units a
  // second.
  Object().SetPosition(MoveTowards(Object().Position(), _target->Position(), kSuckSpeed * Clock::Delta()));
  if (Distance(Object().Position(), _target->Position()) < kArrivalDistance) Done();
}

void VacuumableItemBehaviour::Done() {
  state = State::Done;
  Get<RigidBody>()->SetKinematic(true);
  Object().SetParent(_target);
}

void VacuumableItemBehaviour::SetReleased() {
  // A second release while still Released stops here, so the two timers below are not queued
  // twice.
  if (std::exchange(state, State::Released) == State::Released) return;

  // Not solid at first, so that it falls clear of the others in the pipe.
  Get<Collider>()->SetTrigger(true);
  Get<RigidBody>()->SetKinematic(false);
  Object().SetParent(_home);
  AfterScaled(kSolidAgainAfter, [this] { Get<Collider>()->SetTrigger(false); });
  // From 0.2 to 2 seconds after the release the bud is solid again but still counts as Released.
  AfterScaled(kIdleAgainAfter, [this] { state = State::Idle; });
}

}  // namespace gc
