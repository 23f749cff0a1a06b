/*
 * Checks a lens and derives from it the projection, the conversions between world and viewport,
 * and the test of what is in view. The View constructor works out the matrices and six clip planes
 * once, and Sees then needs only the planes.
 */
#include "engine/render/view.h"

#include <glm/gtc/matrix_transform.hpp>

namespace gc {

void Lens::Describe(Fields& fields) {
  fields.Add("orthographic", orthographic);
  fields.Add("fieldOfView", fieldOfView);
  fields.Add("orthographicSize", orthographicSize);
  fields.Add("nearClip", nearClip);
  fields.Add("farClip", farClip);
  fields.AfterRead([this] {
    if (fieldOfView <= 0 || fieldOfView >= 180) Fail("fieldOfView lies between 0 and 180");
    if (orthographicSize <= 0) Fail("orthographicSize is above 0");
    // Only a perspective lens needs a near plane in front of the camera; an orthographic one may
    // run from -5 to 5.
    if (farClip <= nearClip || (!orthographic && nearClip <= 0)) Fail("nearClip lies between 0 and farClip");
  });
}

float Lens::HalfHeightAt(float distance) const {
  // With a field of view of 90 degrees, the half height at distance 10 is 10 * tan(45°) = 10.
  return orthographic ? orthographicSize : distance * std::tan(Radians(fieldOfView / 2));
}

View::View(Vec3 position, Quat rotation, const Lens& lens, float aspect)
    : _position(position), _rotation(rotation), _forward(rotation * kForward), _lens(lens), _aspect(aspect) {
  const Vec2 half = HalfSizeAt(lens.nearClip);
  _projection = lens.orthographic
                    ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, lens.nearClip, lens.farClip)
                    : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, lens.nearClip, lens.farClip);
  _viewProjection = _projection * glm::translate(glm::mat4_cast(Inverse(rotation)), -position);

  const Mat4 rows = glm::transpose(_viewProjection);
  for (int axis = 0; axis < 3; ++axis) {
    // A point is in view when each clip coordinate lies between -w and w, so the last row plus or
    // minus another gives a plane that is positive inside. The planes are not normalised: only the
    // sign counts.
    _planes[axis * 2] = rows[3] + rows[axis];
    _planes[axis * 2 + 1] = rows[3] - rows[axis];
  }
}

Vec3 View::ToViewport(Vec3 world) const {
  const Vec3 local = Inverse(_rotation) * (world - _position);
  const Vec2 half = HalfSizeAt(local.z);
  // In perspective the view has no height at the camera's own depth; the middle is returned there
  // instead of dividing by zero.
  return {half.y == 0 ? Vec2(0.5f) : Vec2(local) / half * 0.5f + 0.5f, local.z};
}

Vec3 View::FromViewport(Vec3 point) const {
  // Undoes ToViewport: (0.5, 0.5, 10) is the point 10 units straight ahead.
  return _position + _rotation * Vec3((Vec2(point) * 2.f - 1.f) * HalfSizeAt(point.z), point.z);
}

bool View::Sees(const Bounds& box) const {
  if (box.IsEmpty()) return false;

  const Vec3 center = box.Center();
  const Vec3 extents = box.Extents();
  return std::ranges::all_of(_planes, [&](const Vec4& plane) {
    // Tests the corner furthest along the plane's normal, so a box is dropped only when it lies
    // wholly outside one plane. A large box beyond a corner of the view may still pass.
    return Dot(Vec3(plane), center) + plane.w + Dot(glm::abs(Vec3(plane)), extents) >= 0;
  });
}

}  // namespace gc
