#pragma once

// A component hears of contacts by also inheriting one of these, publicly:
//
//     class StopperBehaviour : public Component, public TriggerListener { ... };
//
// Both colliders' objects are told, and their bodies' objects. The calls come after the step's simulation, in
// an order that is the same in every run, and may destroy or change anything. A collider that is switched off
// or destroyed just stops being reported: there is no exit.

namespace gc {

class Collider;

/// Hears of overlaps in which at least one collider is a trigger and at least one has a body of either kind.
class TriggerListener {
 public:
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  /// On each step after the one in which it entered.
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

 protected:
  ~TriggerListener() = default;
};

/// Hears of solid colliders that touch, of which at least one has a dynamic body.
class CollisionListener {
 public:
  virtual void OnCollisionEnter(Collider& /*other*/) {}
  virtual void OnCollisionExit(Collider& /*other*/) {}

 protected:
  ~CollisionListener() = default;
};

/// Hears when the pointer goes down on a collider of its object or body, with no other collider in front.
class ColliderPressListener {
 public:
  virtual void OnColliderPressed() = 0;

 protected:
  ~ColliderPressListener() = default;
};

}  // namespace gc
