/*
 * Projects a picture's rectangles to outlines once, then tests boxes against them one rectangle at
 * a time. Two rectangles that hide a box only together do not count. Where a test cannot decide,
 * the box is taken as visible, which costs drawing time but leaves no hole in the picture.
 */
#include "engine/render/gpu/occlusion.h"

namespace gc::gpu {
namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// Where a point is in the picture, when it lies between the near and far planes.
std::optional<Vec2> InPicture(const Mat4& toPicture, Vec3 point) {
  const Vec4 clip = toPicture * Vec4(point, 1);
  if (!(clip.w > 0 && std::abs(clip.z) < clip.w)) return std::nullopt;
  return Vec2(clip) / clip.w;
}

}  // namespace

Occlusion::Occlusion(const View& view, std::span<const std::array<Vec3, 4>> rectangles)
    : _toPicture(view.ViewProjection()) {
  const bool isFlat = view.GetLens().orthographic;
  for (const std::array<Vec3, 4>& corners : rectangles) {
    Rectangle rectangle{};
    bool isWhole = true;
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const std::optional<Vec2> at = InPicture(_toPicture, corners[i]);
      isWhole = isWhole && at;
      if (at) rectangle.outline[i] = *at;
    }
    rectangle.normal = glm::cross(corners[1] - corners[0], corners[3] - corners[0]);
    rectangle.offset = -glm::dot(rectangle.normal, corners[0]);
    // Parallel rays have no eye point, so the sign comes from the view's direction: positive when
    // it runs against the normal.
    const float eyeSide = isFlat ? -glm::dot(rectangle.normal, view.Forward())
                                 : glm::dot(rectangle.normal, view.Position()) + rectangle.offset;
    const float turn =
        Cross(rectangle.outline[1] - rectangle.outline[0], rectangle.outline[3] - rectangle.outline[0]);
    if (!isWhole || !(eyeSide > 0) || turn == 0) continue;
    // With each outline anticlockwise, Hides can ask for the same sign at every edge.
    if (turn < 0) std::ranges::reverse(rectangle.outline);
    _rectangles.push_back(rectangle);
  }
}

bool Occlusion::Hides(const Bounds& box) const {
  if (_rectangles.empty() || box.IsEmpty()) return false;

  const Vec3 center = box.Center();
  const Vec3 extents = box.Extents();
  // For a normal of (0, 0, 1) and offset 0, a box from z = -3 to -1 gives -2 + 1 = -1, which is
  // behind.
  for (const Rectangle& rectangle : _rectangles) {
    // The corner of the box nearest the eye's side must still be behind the plane.
    if (glm::dot(rectangle.normal, center) + glm::dot(glm::abs(rectangle.normal), extents) +
            rectangle.offset >=
        0) {
      continue;
    }
    // The upright rectangle around the projected corners covers at least the box's silhouette, so
    // it errs only towards drawing.
    Rect shadow{Vec2(kInfinity), Vec2(-kInfinity)};
    bool isInView = true;
    for (int corner = 0; corner < 8 && isInView; ++corner) {
      const Vec3 point(corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                       corner & 4 ? box.max.z : box.min.z);
      const Vec4 clip = _toPicture * Vec4(point, 1);
      // A corner with no positive w has no place in the picture, so this rectangle is passed over.
      isInView = clip.w > 0;
      shadow.min = glm::min(shadow.min, Vec2(clip) / clip.w);
      shadow.max = glm::max(shadow.max, Vec2(clip) / clip.w);
    }
    if (!isInView) continue;

    const std::array<Vec2, 4> box2d{shadow.min, Vec2(shadow.max.x, shadow.min.y), shadow.max,
                                    Vec2(shadow.min.x, shadow.max.y)};
    bool isInside = true;
    // A point is inside when it lies left of each edge. From (0, 0) along (1, 0), the point (0.5,
    // 0.2) gives 0.2 and passes, while (0.5, -0.2) fails.
    for (std::size_t edge = 0; edge < 4 && isInside; ++edge) {
      const Vec2 from = rectangle.outline[edge];
      const Vec2 along = rectangle.outline[(edge + 1) % 4] - from;
      for (const Vec2& point : box2d) isInside = isInside && Cross(along, point - from) >= 0;
    }
    if (isInside) return true;
  }
  return false;
}

}  // namespace gc::gpu
