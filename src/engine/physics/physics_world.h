#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/contact_reporter.h"
#include "engine/physics/physics_settings.h"

namespace gc {

class Simulation;
struct Carry;

/// The colliders and bodies that are switched on. Game code changes only components and objects; each step
/// compares them with the simulation and brings it up to date.
class PhysicsWorld : public Tracked {
 public:
  static PhysicsWorld& Get();

  PhysicsWorld();
  ~PhysicsWorld() override;

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(RigidBody& body);
  void Remove(RigidBody& body);
  void Add(PhysicsSettings& settings);
  void Remove(PhysicsSettings& settings);

  /// Those that are present, as their objects stand now, in order of id.
  std::vector<PlacedCollider*> Colliders();

 private:
  struct ColliderEntry;
  struct BodyEntry;

  void Step();
  /// Of the settings that are switched on and not doomed, the latest.
  PhysicsSettings::Values Settings() const;
  void GroupColliders();
  std::vector<Carry> PullBodies();
  std::vector<ColliderPair> Simulate(std::span<const Carry> carries);
  void PushBodies();
  void ReportPress();

  void RequireRoom(const Component& newcomer) const;
  BodyEntry* BodyAbove(const SceneObject& object) const;

  std::unique_ptr<Simulation> _simulation;
  std::vector<std::unique_ptr<ColliderEntry>> _colliders;
  std::vector<std::unique_ptr<BodyEntry>> _bodies;
  std::unordered_map<const SceneObject*, BodyEntry*> _bodyByObject;
  std::vector<PhysicsSettings*> _settings;
  ContactReporter _contacts;
  int _lastId = 0;
};

}  // namespace gc
