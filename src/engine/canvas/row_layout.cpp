/*
 * Sorts the active children into rows and centres each in a cell. `Arrange` compares the new
 * places with those it last set and does nothing if they are equal, so a child moved by others
 * stays there until some place changes.
 */
#include "engine/canvas/row_layout.h"

namespace gc {

GC_COMPONENT(RowLayout);

namespace {

struct Row {
  std::vector<Ref<CanvasRect>> children;
  Vec2 size;  ///< With a gap after each child.
};

}  // namespace

void RowLayout::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Add("spacing", _spacing);
  fields.Add("align", _align);
  fields.Add("perRow", _perRow);
}

void RowLayout::Arrange() {
  std::vector<Place> places = Places();
  if (places == _places) return;

  _places = std::move(places);
  for (const auto& [child, position] : _places) {
    // Local minus anchored position is the anchor point. Taking it off `position` here lets
    // `SetAnchoredPosition` add it back, which leaves the child at `position`.
    child->SetAnchoredPosition(child->AnchoredPosition() + position - Vec2(child->Object().LocalPosition()));
  }
}

std::vector<RowLayout::Place> RowLayout::Places() const {
  std::vector<Row> rows;
  for (const Ref<SceneObject>& object : Object().Children()) {
    const Ref<CanvasRect> child = object->Get<CanvasRect>();
    if (!child || !object->IsActiveSelf()) continue;

    // A row here has at least one child, so a `_perRow` of 0 never matches.
    if (rows.empty() || std::ssize(rows.back().children) == _perRow) rows.emplace_back();
    Row& row = rows.back();
    const Vec2 cell = child->Size() + _spacing;
    row.children.push_back(child);
    row.size = {row.size.x + cell.x, std::max(row.size.y, cell.y)};
  }

  float height = 0;
  for (const Row& row : rows) height += row.size.y;

  // Half a gap larger all round, which takes up the gaps of the outermost cells.
  const Rect area = AreaOf(Object());
  // Two children 100 wide with a gap of 20, centred in 300: the row takes 240 of 320, starts at
  // -120, and the centres land at -60 and 60.
  const Vec2 corner = area.min - _spacing / 2.f;
  const Vec2 room = area.Size() + _spacing;
  const Vec2 shares = SharesOf(_align);

  std::vector<Place> places;
  float top = corner.y + (room.y - height) * shares.y + height;
  for (const Row& row : rows) {
    float left = corner.x + (room.x - row.size.x) * shares.x;
    for (const Ref<CanvasRect>& child : row.children) {
      const float width = child->Size().x + _spacing.x;
      // Places are for the pivot, so the offset from pivot to middle is taken off.
      places.push_back({child, Vec2(left + width / 2, top - row.size.y / 2) - child->Area().Center()});
      left += width;
    }
    top -= row.size.y;
  }
  return places;
}

}  // namespace gc
