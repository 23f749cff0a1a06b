#pragma once

// Only the physics module's own sources include the headers of this folder.

#include <LinearMath/btTransform.h>

#include "engine/physics/convex_part.h"

namespace gc {

/// Bullet's tolerances suit things about one unit across, and ours are a few centimetres.
constexpr float kUnitsPerMetre = 10;

// For directions and angular velocities.
inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

// For lengths, velocities and accelerations.
inline btVector3 ToUnits(Vec3 metres) { return ToBullet(metres * kUnitsPerMetre); }
inline Vec3 ToMetres(const btVector3& units) { return FromBullet(units) / kUnitsPerMetre; }

inline btTransform ToBullet(const Pose& pose) {
  const Quat q = pose.rotation;
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToUnits(pose.position));
}

inline Pose FromBullet(const btTransform& transform) {
  const btQuaternion q = transform.getRotation();
  return {ToMetres(transform.getOrigin()), Quat(q.w(), q.x(), q.y(), q.z())};
}

}  // namespace gc
