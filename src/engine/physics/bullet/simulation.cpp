#include "engine/physics/bullet/simulation.h"

#include "engine/physics/bullet/shape.h"
#include "engine/physics/bullet/units.h"

namespace gc {
namespace {

/// Metres from the origin within which the broad phase tells things apart.
constexpr float kWorldReach = 1000;
/// Metres within which two surfaces count as touching.
constexpr float kTouchGap = 0.002f;
/// Seconds for which a pile must lie still before it sleeps.
constexpr float kRestBeforeSleep = 0.4f;

/// Metres within which two shifts are the same.
constexpr float kSameShift = 2e-4f;

const Solid& SolidOf(const btCollisionObject& object) {
  return *static_cast<const Solid*>(object.getUserPointer());
}

bool IsSameShift(Vec3 a, Vec3 b) { return Distance(a, b) <= kSameShift; }

int ColliderId(const btCollisionObject& object, int part) {
  const std::vector<int>& ids = SolidOf(object).GetSettings().colliderIds;
  return ids.size() == 1 ? ids.front() : ids.at(part);
}

btRigidBody::btRigidBodyConstructionInfo ConstructionInfo(const Solid::Settings& settings,
                                                          const Pose& frame) {
  btCollisionShape& shape = settings.shape->Whole();
  btRigidBody::btRigidBodyConstructionInfo info(settings.mass, nullptr, &shape);
  if (settings.mass > 0) shape.calculateLocalInertia(settings.mass, info.m_localInertia);
  info.m_startWorldTransform = ToBullet(frame * settings.shape->CenterOfMass());
  // Bullet multiplies the two sides' values.
  info.m_friction = std::sqrt(settings.friction);
  info.m_restitution = 1;
  return info;
}

/// Most levels have few contacts, and Bullet goes to the heap for those that its pools cannot hold.
btDefaultCollisionConstructionInfo SmallPools() {
  constexpr int kPooledPairs = 512;
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = kPooledPairs;
  info.m_defaultMaxCollisionAlgorithmPoolSize = kPooledPairs;
  return info;
}

}  // namespace

Simulation::Simulation()
    : _configuration(SmallPools()),
      _broadphase(ToUnits(Vec3(-kWorldReach)), ToUnits(Vec3(kWorldReach)), kCapacity, nullptr, true) {
  gDeactivationTime = kRestBeforeSleep;
  _boxSphere.m_swapped = true;
  _dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &_sphereBox);
  _dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &_boxSphere);
  _world.setGravity(ToUnits(Physics::kGravity));
  _world.setForceUpdateAllAabbs(false);
  Configure({});
}

void Simulation::Configure(const PhysicsSettings::Values& settings) {
  _settings = settings;
  btContactSolverInfo& solver = _world.getSolverInfo();
  solver.m_numIterations = settings.solverIterations;
  if (settings.frictionDirections == 2) {
    solver.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
  } else {
    solver.m_solverMode &= ~SOLVER_USE_2_FRICTION_DIRECTIONS;
  }
}

void Simulation::WakeWithin(const Bounds& bounds, std::optional<Vec3> along) {
  const btVector3 min = ToUnits(bounds.min - kTouchGap);
  const btVector3 max = ToUnits(bounds.max + kTouchGap);
  btAlignedObjectArray<btRigidBody*>& bodies = _world.getNonStaticRigidBodies();
  for (int i = 0; i < bodies.size(); ++i) {
    const btBroadphaseProxy& box = *bodies[i]->getBroadphaseHandle();
    if (!TestAabbAgainstAabb2(min, max, box.m_aabbMin, box.m_aabbMax)) continue;
    const Solid& solid = SolidOf(*bodies[i]);
    const std::optional<Vec3>& shift = solid.Shift();
    if (!along || !shift || !solid.IsRiding() || !IsSameShift(*shift, *along)) bodies[i]->activate();
  }
}

void Simulation::FindRiders() {
  const btVector3 gap = ToUnits(Vec3(kTouchGap));
  btCollisionObjectArray& all = _world.getCollisionObjectArray();
  for (Solid* const solid : _shifted) {
    if (solid->_settings.mass == 0) continue;

    const btBroadphaseProxy& box = *solid->_body.getBroadphaseHandle();
    const btVector3 min = box.m_aabbMin - gap;
    const btVector3 max = box.m_aabbMax + gap;
    bool isCarried = false;
    bool isAlone = true;
    for (int i = 0; i < all.size() && isAlone; ++i) {
      const Solid& other = SolidOf(*all[i]);
      const btBroadphaseProxy& otherBox = *all[i]->getBroadphaseHandle();
      if (&other == solid || other._settings.colliderIds.empty() ||
          !TestAabbAgainstAabb2(min, max, otherBox.m_aabbMin, otherBox.m_aabbMax)) {
        continue;
      }
      const bool isAlong = other._shift && solid->_shift && IsSameShift(*other._shift, *solid->_shift);
      isCarried |= isAlong;
      isAlone = isAlong;
    }
    if (isCarried && isAlone) _riders.push_back(solid);
  }
  for (Solid* const solid : _riders) solid->_isRiding = true;
}

void Simulation::ForgetRiders() {
  for (Solid* const solid : std::exchange(_riders, {})) solid->_isRiding = false;
  for (Solid* const solid : std::exchange(_shifted, {})) solid->_shift.reset();
}

void Simulation::CollectTouches(std::vector<ColliderPair>& touches) const {
  for (int i = 0; i < _dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *_dispatcher.getManifoldByIndexInternal(i);
    for (int j = 0; j < manifold.getNumContacts(); ++j) {
      const btManifoldPoint& point = manifold.getContactPoint(j);
      if (point.getDistance() > kTouchGap * kUnitsPerMetre) continue;
      // The manifolds that Bullet adds ahead of a fast body name no part.
      touches.emplace_back(ColliderId(*manifold.getBody0(), std::max(point.m_index0, 0)),
                           ColliderId(*manifold.getBody1(), std::max(point.m_index1, 0)));
      break;
    }
  }
}

Solid::Solid(Simulation& simulation, Settings settings, const Pose& frame)
    : _simulation(simulation), _settings(std::move(settings)), _body(ConstructionInfo(_settings, frame)) {
  _body.setUserPointer(this);
  // The solver heeds the velocity of a massless body only when it is called kinematic. It stays asleep all
  // the same, so that it keeps nothing awake.
  if (_settings.mass == 0) {
    _body.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
  }

  const LayerMask meets =
      _settings.colliderIds.empty() ? LayerMask() : LayerMask::CollidingWith(_settings.layer);
  _simulation._world.addRigidBody(&_body, static_cast<int>(LayerMask::Of(_settings.layer).bits),
                                  static_cast<int>(meets.bits));
  if (_settings.mass == 0) WakeNeighbours();
}

void Solid::SetShift(Vec3 shift) {
  if (!_shift) _simulation._shifted.push_back(this);
  _shift = shift;
}

Solid::~Solid() {
  std::erase(_simulation._shifted, this);
  std::erase(_simulation._riders, this);
  WakeNeighbours();
  _simulation._world.ForgetPredictions();
  _simulation._world.removeRigidBody(&_body);
}

Pose Solid::Frame() const {
  return FromBullet(_body.getWorldTransform()) * _settings.shape->CenterOfMass().Inverted();
}

void Solid::Place(const Pose& frame) {
  const btTransform transform = ToBullet(frame * _settings.shape->CenterOfMass());
  _body.setCenterOfMassTransform(transform);
  _body.setInterpolationWorldTransform(transform);
  _simulation._world.updateSingleAabb(&_body);
}

void Solid::Reshape(std::shared_ptr<const Shape> shape, const Pose& frame) {
  // What finds the contacts of a compound knows its parts, and each kind of shape has its own finder. A
  // single shape of the same kind, such as a box that shrinks, keeps its contacts, and with them its rest.
  const btCollisionShape& old = _settings.shape->Whole();
  if (old.isCompound() || old.getShapeType() != shape->Whole().getShapeType()) {
    _simulation._world.getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(
        _body.getBroadphaseHandle(), &_simulation._dispatcher);
  }
  _simulation._world.ForgetPredictions();
  _settings.shape = std::move(shape);
  btCollisionShape& whole = _settings.shape->Whole();
  _body.setCollisionShape(&whole);
  btVector3 inertia(0, 0, 0);
  if (_settings.mass > 0) whole.calculateLocalInertia(_settings.mass, inertia);
  _body.setMassProps(_settings.mass, inertia);
  _body.updateInertiaTensor();
  Place(frame);
}

void Solid::WakeNeighbours(const Pose& frame) {
  _simulation.WakeWithin(_settings.shape->BoundsAt(frame), _isRiding ? _shift : std::nullopt);
}

}  // namespace gc
