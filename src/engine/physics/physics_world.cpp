/*
 * Runs the physics step and holds what each switched-on collider and body has in the simulation. A
 * step sorts the colliders into obstacles and parts of dynamic bodies, pulls changes from the
 * objects, advances the simulation in substeps, pushes the results back and only then tells the
 * listeners. Each stage relies on what the earlier ones left in the shared entries, so their order
 * is fixed. Queries and pointer presses work on the same colliders, refreshed on demand.
 */
#include "engine/physics/physics_world.h"

#include "engine/core/frame.h"
#include "engine/input/pointer.h"
#include "engine/physics/bullet/dynamic_body.h"
#include "engine/physics/physics.h"
#include "engine/physics/pose_smoother.h"
#include "engine/render/camera.h"

namespace gc {
namespace {

Global<PhysicsWorld> world;

/// A body that is scaled to nothing waits where it is.
bool IsDynamic(const RigidBody& body) {
  if (body.IsKinematic() || body.IsDoomed()) return false;
  const Vec3 scale = body.Object().WorldScale();
  // Zero, infinite and NaN products all fail, and so do those too small for a normal float: a
  // scale of 1e-13 on each axis gives 1e-39.
  return std::isnormal(scale.x * scale.y * scale.z);
}

}  // namespace

// Lives on the heap, so that pointers to its collider and obstacle stay good when the list of
// entries grows.
struct PhysicsWorld::ColliderEntry {
  PlacedCollider collider;
  std::optional<Obstacle> obstacle;  ///< While it is solid, and not part of a dynamic body.
};

struct PhysicsWorld::BodyEntry {
  RigidBody& body;
  PoseSmoother smoother{body.Object()};
  bool isDynamic = false;
  std::vector<const PlacedCollider*> solids;  ///< Only good within a step.
  // Dropped by `PullBodies` when the body stops being dynamic, and rebuilt when it cannot take on
  // changed solids.
  std::optional<DynamicBody> dynamic;
  std::optional<Pose> stepped;  ///< Where its object stood after the last step that it was in.
};

PhysicsWorld& PhysicsWorld::Get() { return *world; }

PhysicsWorld::PhysicsWorld() : _simulation(std::make_unique<Simulation>()) {
  Frame::On(FramePhase::Simulation).Add(this, &PhysicsWorld::Step);
  Frame::On(FramePhase::PointerEvents).Add(this, &PhysicsWorld::ReportPress);
  Frame::On(FramePhase::BeforeDrawing).Add(this, [this] {
    for (const auto& entry : _bodies) entry->smoother.BeginDrawing();
  });
  Frame::On(FramePhase::AfterDrawing).Add(this, [this] {
    for (const auto& entry : _bodies) entry->smoother.EndDrawing();
  });
}

// Defined here because the entry types are incomplete in the header. Members are destroyed in
// reverse order, so obstacles and dynamic bodies go before the simulation that they were made
// with.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(Collider& collider) {
  RequireRoom(collider);
  // Ids only rise and new entries go to the end, which keeps the list in order of id without
  // sorting.
  _colliders.push_back(std::make_unique<ColliderEntry>(PlacedCollider(collider, ++_lastId)));
}

void PhysicsWorld::Remove(Collider& collider) {
  std::erase_if(_colliders, [&](const auto& entry) { return &entry->collider.Source() == &collider; });
}

void PhysicsWorld::Add(RigidBody& body) {
  RequireRoom(body);
  // Checked before anything is stored, so a failure leaves the first body's entry as it was.
  if (_bodyByObject.contains(&body.Object())) Fail("'{}' has two bodies", body.Object().Path());
  _bodies.push_back(std::make_unique<BodyEntry>(body));
  _bodyByObject[&body.Object()] = _bodies.back().get();
}

void PhysicsWorld::Remove(RigidBody& body) {
  // Searches by body and not by object: a second body that `Add` turned down finds nothing here,
  // and cannot take the first one's entry with it.
  const auto found = std::ranges::find(_bodies, &body, [](const auto& entry) { return &entry->body; });
  if (found == _bodies.end()) return;

  (*found)->smoother.EndDrawing();
  _bodyByObject.erase(&body.Object());
  _bodies.erase(found);
}

void PhysicsWorld::Add(PhysicsSettings& settings) { _settings.push_back(&settings); }
void PhysicsWorld::Remove(PhysicsSettings& settings) { std::erase(_settings, &settings); }

PhysicsSettings::Values PhysicsWorld::Settings() const {
  // Searches from the back, where the one switched on last stands. A doomed one is passed over
  // even while it is still in the list.
  const auto latest = std::ranges::find_if(_settings.rbegin(), _settings.rend(),
                                           [](const PhysicsSettings* each) { return !each->IsDoomed(); });
  return latest == _settings.rend() ? PhysicsSettings::Values() : (*latest)->Get();
}

std::vector<PlacedCollider*> PhysicsWorld::Colliders() {
  std::vector<PlacedCollider*> present;
  present.reserve(_colliders.size());
  for (const auto& entry : _colliders) {
    // Refreshing only adds to the noted changes and does not clear them, so a query between steps
    // hides nothing from the contact reporter.
    entry->collider.Refresh();
    if (entry->collider.IsPresent()) present.push_back(&entry->collider);
  }
  return present;
}

void PhysicsWorld::Step() {
  _simulation->Configure(Settings());
  GroupColliders();
  std::vector<ColliderPair> touches = Simulate(PullBodies());
  PushBodies();
  // Comes after `PushBodies`, so that listeners see the objects where the step has left them. The
  // colliders are fetched again because their frames date from before the simulation.
  _contacts.Report(Colliders(), std::move(touches));
  for (const auto& entry : _bodies) {
    const SceneObject& object = entry->body.Object();
    // Read after the listeners have run, so whatever they moved is included.
    entry->stepped = Pose{object.Position(), object.Rotation()};
    entry->smoother.EndStep();
  }
}

void PhysicsWorld::GroupColliders() {
  for (const auto& entry : _bodies) {
    // All bodies are settled first, since the loop over the colliders reads `isDynamic` of
    // whichever body it finds and adds to its solids.
    entry->isDynamic = IsDynamic(entry->body);
    entry->solids.clear();
  }

  for (const auto& entry : _colliders) {
    auto& [collider, obstacle] = *entry;
    BodyEntry* const owner = BodyAbove(collider.Source().Object());
    collider.Refresh();
    collider.SetBody(owner ? &owner->body : nullptr);

    const bool isInDynamicBody = owner && owner->isDynamic;
    // A solid collider is in the simulation either as part of a dynamic body or as an obstacle,
    // not both. Under a kinematic body it is an obstacle; once that body turns dynamic, the next
    // step drops the obstacle and lists the collider here.
    if (collider.IsSolid() && isInDynamicBody) owner->solids.push_back(&collider);
    if (!collider.IsSolid() || isInDynamicBody) {
      obstacle.reset();
    } else if (!obstacle || !obstacle->Fits(collider)) {
      obstacle.emplace(*_simulation, collider);
    }
  }
}

std::vector<Carry> PhysicsWorld::PullBodies() {
  std::vector<Carry> carries;
  for (const auto& entry : _bodies) {
    std::optional<DynamicBody>& dynamic = entry->dynamic;
    if (!entry->isDynamic) {
      dynamic.reset();
      continue;
    }

    if (dynamic && !dynamic->Fits(entry->solids)) {
      if (!dynamic->Reshape(entry->solids)) dynamic.reset();
      entry->body.WakeUp();
    }
    // Reached both by bodies that are new to the simulation and by those whose reshaping failed
    // just above. `stepped` is empty until the body has been through a whole step.
    if (!dynamic) dynamic.emplace(*_simulation, entry->body, entry->solids, entry->stepped);
    if (const std::optional<Carry> carry = dynamic->Pull()) carries.push_back(*carry);
  }
  return carries;
}

std::vector<ColliderPair> PhysicsWorld::Simulate(std::span<const Carry> carries) {
  std::vector<Obstacle*> moving;
  for (const auto& entry : _colliders) {
    auto& obstacle = entry->obstacle;
    // Aiming comes before any waking and stepping, and only obstacles that report a move are
    // advanced below.
    if (obstacle && obstacle->Aim(entry->collider.Frame(), carries)) moving.push_back(&*obstacle);
  }
  _simulation->FindRiders();
  for (const auto& entry : _bodies) {
    if (auto& dynamic = entry->dynamic) dynamic->WakeIfCarried();
  }
  for (Obstacle* obstacle : moving) obstacle->WakeNeighbours();
  _simulation->ForgetRiders();

  std::vector<ColliderPair> touches;
  // With every body asleep or none there, the substeps are skipped, and obstacles go straight to
  // their goal.
  if (std::ranges::any_of(_bodies,
                          [](const auto& entry) { return entry->dynamic && entry->dynamic->IsAwake(); })) {
    const int substeps = _simulation->Substeps();
    for (int substep = 0; substep < substeps; ++substep) {
      // With 4 substeps the obstacles stand at 0, 0.25, 0.5 and 0.75 of their way as each begins;
      // the call after the loop takes them to 1. Without the cast, integer division would give 0
      // each time.
      for (Obstacle* obstacle : moving) obstacle->Advance(static_cast<float>(substep) / substeps);
      _simulation->Substep();
      // Asked after every substep, as two colliders may touch in one and part in the next.
      _simulation->CollectTouches(touches);
      for (const auto& entry : _bodies) {
        if (auto& dynamic = entry->dynamic) dynamic->LimitSpeed();
      }
    }
  } else {
    // Bodies at rest still touch what holds them; without this, such a step would give the
    // reporter no touches at all.
    _simulation->CollectTouches(touches);
  }
  for (Obstacle* obstacle : moving) obstacle->Advance(1);
  return touches;
}

void PhysicsWorld::PushBodies() {
  for (const auto& entry : _bodies) {
    if (auto& dynamic = entry->dynamic) dynamic->Push();
  }

  // Placing a body's object shifts the bodies below it, which then have to be placed again.
  for (bool anyMoved = true; std::exchange(anyMoved, false);) {
    // Say B lies below A but comes first in the list. The first pass places B, then A, which
    // shifts B; the second puts B back; the third moves nothing and ends the loop.
    for (const auto& entry : _bodies) {
      if (auto& dynamic = entry->dynamic) anyMoved |= dynamic->PlaceObject();
    }
  }
}

void PhysicsWorld::ReportPress() {
  if (!Pointer::WentDown()) return;
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;

  // Only the nearest hit counts, so a collider in front shields those behind it, even if it is a
  // trigger.
  if (const auto hit = Physics::Raycast(camera->ScreenPointToRay(Pointer::Position()))) {
    ContactReporter::ReportPress(*hit->collider);
  }
}

void PhysicsWorld::RequireRoom(const Component& newcomer) const {
  // Colliders and bodies share one limit. This runs before the newcomer is stored, so the last
  // free place can still be taken.
  if (std::ssize(_colliders) + std::ssize(_bodies) >= Simulation::kCapacity) {
    Fail("there is no room in the simulation for '{}'", newcomer.Object().Path());
  }
}

PhysicsWorld::BodyEntry* PhysicsWorld::BodyAbove(const SceneObject& object) const {
  // Starts at the object itself and stops at the first body, so a collider belongs to the nearest
  // one above it and not to those further up.
  for (const SceneObject* level = &object; level; level = level->Parent().Get()) {
    if (const auto found = _bodyByObject.find(level); found != _bodyByObject.end()) return found->second;
  }
  return nullptr;
}

}  // namespace gc
