#pragma once

#include <optional>
#include <span>

#include "engine/physics/bullet/obstacle.h"
#include "engine/physics/rigid_body.h"

namespace gc {

/// A `RigidBody` while the simulation moves it, with its solid colliders as one shape.
class DynamicBody {
 public:
  using Colliders = std::span<const PlacedCollider* const>;

  /// `stepped` is where the object stood after the last step, if the body was in it, as a kinematic one say.
  /// What code has moved it by since is carried as any move is: a container moved along with it has it
  /// aboard.
  DynamicBody(Simulation& simulation, RigidBody& body, Colliders colliders,
              const std::optional<Pose>& stepped);

  /// False once its colliders are others, or have changed in shape, place or layer.
  bool Fits(Colliders colliders) const;
  /// Takes the new shapes or places of the same colliders, as when they are scaled, and wakes. False when
  /// they are others, or have another layer, and the body must be made anew.
  bool Reshape(Colliders colliders);

  /// Takes over what code has done to the body and its object. Returns the move, if there was one.
  std::optional<Carry> Pull();
  /// Once the riders of the step are known: a body that code moved is woken, with what it left, unless it
  /// rides.
  void WakeIfCarried();
  bool IsAwake() const { return _solid.Body().isActive(); }
  void LimitSpeed();
  /// Hands the outcome of a step to the body.
  void Push();
  /// Puts the object where the simulation has it. Returns false when it was there already.
  bool PlaceObject();

 private:
  struct Member {
    std::shared_ptr<const Shape> shape;
    Pose pose;  ///< Relative to the body.
  };

  static Solid::Settings SettingsFor(const RigidBody& body, Colliders colliders);
  void TakeMeasures(Colliders colliders);
  void PullSettings();
  /// Restarts the countdown to sleep when the body has got somewhere.
  void WatchForRest();
  /// Where the object was left: known from the pull before a step until the push after it.
  const Pose& Placed() const;

  RigidBody& _body;
  Solid _solid;
  std::vector<Member> _members;
  float _radius = 0;
  Pose _restingPlace;
  std::optional<Pose> _carried;  ///< Where code moved it from, in this step.
  std::optional<Pose> _placed;   ///< Where the object was left. Empty while the simulation is ahead of it.
  bool _wasSleeping = false;     ///< What the body was last told.
  bool _isSimulated = true;      ///< In this step.
};

}  // namespace gc
