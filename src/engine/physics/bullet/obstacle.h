#pragma once

#include <optional>
#include <span>

#include "engine/physics/bullet/simulation.h"

namespace gc {

/// A move that code made with a dynamic body since the last step.
struct Carry {
  Pose from;
  Pose to;
};

/// A solid collider that the simulation does not move. When code does, it glides after its object, and so
/// pushes and carries what it touches.
class Obstacle {
 public:
  Obstacle(Simulation& simulation, const PlacedCollider& collider);

  /// False once the collider has another shape or layer.
  bool Fits(const PlacedCollider& collider) const;

  /// Plans this step's way towards `target`. Returns whether there is one.
  bool Aim(const Pose& target, std::span<const Carry> carries);
  /// Wakes what lies in that way, or where it jumped from, but what rides along.
  void WakeNeighbours();
  /// Goes that share of the way.
  void Advance(float share) { _solid.Place(_from.Towards(_to, share)); }

 private:
  bool MustJump(const Pose& target, std::span<const Carry> carries) const;
  void SetVelocity();

  Simulation& _simulation;
  Solid _solid;
  Pose _from;
  Pose _to;
  Pose _lastTarget;
  std::optional<Pose> _left;  ///< Where it jumped from, in this step.
};

}  // namespace gc
