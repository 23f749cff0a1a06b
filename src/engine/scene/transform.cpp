/*
 * Keeps a position, rotation and scale relative to a parent and derives the world placement from
 * them. Setters of world values convert to local ones through the parent and end in the local
 * setters, which ignore equal values, check the rest and mark the change. Reading a world value
 * calls Refresh when the shared counter has moved, and that climbs through the parents before
 * rebuilding anything here.
 */
#include "engine/scene/transform.h"

#include "engine/core/error.h"

namespace gc {
namespace {

/// Divides axis by axis; where there is nothing to divide by, gives `fallback`.
Vec3 Divide(Vec3 value, Vec3 by, Vec3 fallback = {}) {
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(by[axis]) > 1e-12f) fallback[axis] = value[axis] / by[axis];
  }
  return fallback;
}

}  // namespace

void Transform::SetLocalPosition(Vec3 position) {
  if (position == _localPosition) return;
  RequireFinite(position, "position");
  _localPosition = position;
  MarkChanged();
}

void Transform::SetLocalRotation(Quat rotation) {
  if (rotation == _localRotation) return;
  // Adding w to the other three parts folds four numbers into one check, since an infinity or NaN
  // in either operand leaves the sum not finite.
  RequireFinite(Vec3(rotation.x, rotation.y, rotation.z) + rotation.w, "rotation");
  // Left as given while it is of length one, so that setting the same rotation again changes nothing.
  _localRotation = std::abs(glm::dot(rotation, rotation) - 1) < 1e-6f ? rotation : glm::normalize(rotation);
  MarkChanged();
}

void Transform::SetLocalScale(Vec3 scale) {
  if (scale == _localScale) return;
  RequireFinite(scale, "scale");
  _localScale = scale;
  MarkChanged();
}

Vec3 Transform::WorldScale() const {
  const Mat4& matrix = Matrix();
  return Vec3(Length(Vec3(matrix[0])), Length(Vec3(matrix[1])), Length(Vec3(matrix[2]))) * _world.axisSigns;
}

void Transform::SetPosition(Vec3 position) {
  SetLocalPosition(_parentTransform ? _parentTransform->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
  SetLocalRotation(_parentTransform ? Inverse(_parentTransform->Rotation()) * rotation : rotation);
}

void Transform::LookAt(Vec3 point, Vec3 up) {
  if (!Approximately(point, Position())) SetRotation(LookRotation(point - Position(), up));
}

void Transform::RotateAround(Vec3 point, Vec3 axis, float degrees) {
  const Quat turn = AngleAxis(degrees, axis);
  SetPosition(point + turn * (Position() - point));
  SetRotation(turn * Rotation());
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  const Vec3 inParent = _parentTransform ? _parentTransform->InverseTransformPoint(world) : world;
  // Undoes the placement in reverse order: offset, then rotation, then scale.
  return Divide(Inverse(_localRotation) * (inParent - _localPosition), _localScale);
}

void Transform::Attach(const Transform* parent, bool keepWorldPlacement) {
  if (!keepWorldPlacement) {
    // The parent is held by plain pointer, so it must outlive this link.
    _parentTransform = parent;
    MarkChanged();
    return;
  }

  // These are copies taken under the old parent, before the link changes what they would give.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();
  Attach(parent, false);
  SetPosition(position);
  SetRotation(rotation);
  // The second WorldScale is measured under the new parent, after the rotation is restored. With
  // local scale 2, a world scale of 6 before and 2 now, the result is 2 * 6 / 2 = 6. An axis of no
  // length keeps its local scale.
  SetLocalScale(_localScale * Divide(scale, WorldScale(), Vec3(1)));
}

void Transform::Refresh() const {
  static const WorldPlacement kOrigin;
  const WorldPlacement& parent = _parentTransform ? _parentTransform->World() : kOrigin;
  _checkedAt = _lastChange;

  // A parent at 9 and an own change at 5 give 9, so a stored 5 is stale.
  const std::uint64_t version = std::max(_changedAt, parent.version);
  if (version == _world.version) return;
  // Lengths of matrix columns lose their sign, so mirroring is carried separately: a negative
  // scale gives 0 * 2 - 1 = -1, zero or more gives 1.
  _world = {.matrix = parent.matrix * Compose(_localPosition, _localRotation, _localScale),
            .rotation = parent.rotation * _localRotation,
            .axisSigns = parent.axisSigns * (glm::step(0.0f, _localScale) * 2.0f - 1.0f),
            .version = version};
}

void Transform::RequireFinite(Vec3 value, const char* what) const {
  if (!IsFinite(value)) Fail("{} was given a {} that is not finite", DebugName(), what);
}

}  // namespace gc
