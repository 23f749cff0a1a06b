#pragma once

#include "engine/math/geometry.h"
#include "engine/scene/component.h"

namespace gc {

/// The part of its parent's rectangle that a rectangle holds on to.
enum class Anchor {
  Center,
  Top,
  Bottom,
  Left,
  Right,
  TopLeft,
  TopRight,
  BottomLeft,
  BottomRight,
  Fill,   ///< Stretches both ways.
  FillX,  ///< Stretches across the middle.
  FillY,
  FillTop,  ///< Stretches along that edge.
  FillBottom,
  FillLeft,
  FillRight,
};

/// The rectangle of an object in its own space: its `CanvasRect`'s, a root canvas's, or else its parent's.
/// Outside of all these it is a point.
Rect AreaOf(const SceneObject& object);

/// A rectangle anchored in its parent's, with its pivot at the object's origin.
///
/// The object may be moved like any other: the anchored position is only another way to read its local one.
class CanvasRect : public Component {
 public:
  void Describe(Fields& fields) override;

  /// From the anchor to the pivot.
  Vec2 AnchoredPosition();
  void SetAnchoredPosition(Vec2 position);

  Vec2 Size() const { return Area().Size(); }
  void SetSize(Vec2 size);
  /// In the object's own space.
  Rect Area() const;

  /// Has every rectangle on and below `root` catch up with its anchor now instead of late in the frame.
  static void FollowAnchors(const SceneObject& root);

 protected:
  void OnEnable() override { FollowAnchor(); }
  void OnLateUpdate() override { FollowAnchor(); }

 private:
  Vec2 FollowAnchor();  ///< Returns the anchor point, in the parent's space.
  Rect ParentArea() const;
  void MoveTo(Vec2 local);

  Anchor _anchor = Anchor::Center;
  Vec2 _at;    ///< The anchored position to start from, unless the object comes with a position of its own.
  Vec2 _size;  ///< Where it stretches, what it has over its parent's.
  Vec2 _pivot{0.5f};

  std::optional<Vec2> _anchorPoint;  ///< In the parent's space, when last followed.
  Ref<SceneObject> _anchoredIn;
};

}  // namespace gc
