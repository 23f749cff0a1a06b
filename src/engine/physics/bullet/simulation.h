#pragma once

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/physics_settings.h"
#include "engine/physics/placed_collider.h"

namespace gc {

/// Bullet's dynamics world. The contacts that a step predicts for fast bodies last until the next step, even
/// when one of their bodies is removed in between.
class PredictingWorld final : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

  /// Drops the contacts that the last step predicted, so that none outlives its body.
  void ForgetPredictions() { releasePredictiveContacts(); }
};

class Solid;

/// Bullet's world, set up for small things and for the same outcome in every run.
class Simulation {
 public:
  /// How many solids it can hold.
  static constexpr int kCapacity = 8192;

  Simulation();

  /// Takes effect from the next substep.
  void Configure(const PhysicsSettings::Values& settings);
  int Substeps() const { return _settings.substeps; }
  void Substep() { _world.stepSimulation(Clock::kPhysicsStep / _settings.substeps, 0); }
  /// Wakes the bodies that touch a box, but those that ride `along` a shift.
  void WakeWithin(const Bounds& bounds, std::optional<Vec3> along = {});
  /// Of the bodies that code has shifted in this step, marks as riding those whose box meets only things
  /// shifted the same way, and at least one of them, as pieces do in a jar that slides: they may go on
  /// resting. Call once every solid has been placed.
  void FindRiders();
  /// Forgets the shifts and the riders of this step.
  void ForgetRiders();
  /// Appends the pairs of colliders that touch now; a pair may come more than once.
  void CollectTouches(std::vector<ColliderPair>& touches) const;

 private:
  friend class Solid;

  btDefaultCollisionConfiguration _configuration;
  btCollisionDispatcher _dispatcher{&_configuration};
  // Bullet meets a sphere with a box through its general test for convex shapes unless told otherwise.
  btSphereBoxCollisionAlgorithm::CreateFunc _sphereBox;
  btSphereBoxCollisionAlgorithm::CreateFunc _boxSphere;
  // The dynamic tree would do, but it orders its nodes by address, and with them the contacts.
  bt32BitAxisSweep3 _broadphase;
  btSequentialImpulseConstraintSolver _solver;
  PredictingWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
  PhysicsSettings::Values _settings;
  std::vector<Solid*> _shifted;
  std::vector<Solid*> _riders;
};

/// One rigid thing, in the simulation for as long as it exists.
class Solid {
 public:
  struct Settings {
    std::shared_ptr<const Shape> shape;
    std::vector<int> colliderIds;  ///< For each part of the shape. Empty: it meets nothing.
    Layer layer;
    float friction = 0;
    float mass = 0;  ///< 0: only `Place` moves it.
  };

  Solid(Simulation& simulation, Settings settings, const Pose& frame);
  Solid(const Solid&) = delete;
  Solid& operator=(const Solid&) = delete;
  /// Wakes what rested on it.
  ~Solid();

  const Settings& GetSettings() const { return _settings; }
  btRigidBody& Body() { return _body; }
  const btRigidBody& Body() const { return _body; }

  Pose Frame() const;
  void Place(const Pose& frame);
  /// Gives it another shape of the same kind of parts, and forgets its contacts.
  void Reshape(std::shared_ptr<const Shape> shape, const Pose& frame);
  void WakeNeighbours() { WakeNeighbours(Frame()); }
  /// Wakes what touched it here, but what rides along with it.
  void WakeNeighbours(const Pose& frame);

  /// How code has moved it since the last step, when that was only a shift.
  void SetShift(Vec3 shift);
  const std::optional<Vec3>& Shift() const { return _shift; }
  /// Moved along with all that it touches, in this step. See `Simulation::FindRiders`.
  bool IsRiding() const { return _isRiding; }

 private:
  friend class Simulation;

  Simulation& _simulation;
  Settings _settings;
  btRigidBody _body;
  std::optional<Vec3> _shift;
  bool _isRiding = false;
};

}  // namespace gc
