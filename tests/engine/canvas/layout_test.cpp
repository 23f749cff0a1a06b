/*
 * Checks where rectangles end up: by anchors on different screens, after code has moved, copied or
 * reparented them, and inside wrapping rows. The tests change something, tick where the layout has
 * to catch up, and compare world positions, which on a canvas are screen pixels. Sizes and offsets
 * in the YAML are canvas units, and the scale factor turns them into pixels.
 */
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tween.h"
#include "engine/core/screen.h"
#include "support/engine_test.h"

namespace gc {
namespace {

using CanvasLayoutTest = EngineTest;

TEST_F(CanvasLayoutTest, WorldPositionsAreScreenPixelsOnEveryShapeOfScreen) {
  SceneObject& root = Spawn(R"(
    Canvas:
    children:
      - {name: Corner, active: false, CanvasRect: {anchor: TopRight, at: [-90, -180]}}
      - name: Plain
        children:
          - name: Strip
            CanvasRect: {anchor: FillBottom, size: [-180, 90], pivot: [0, 0]}
            children: [{name: End, CanvasRect: {anchor: Right}}])");

  // 1920 / 2160 gives 8/9, while a screen taller than 2160 gains room and keeps its scale of 1.
  // Corner is laid out although it is inactive, and Strip spans the screen although its parent,
  // Plain, has no rectangle.
  for (const auto& [height, scale] : {std::pair(1920.f, 8 / 9.f), {2160, 1}, {2400, 1}}) {
    Screen::FitTo({1080, height});
    Tick();
    EXPECT_FLOAT_EQ(Canvas::ScaleFactor(), scale);
    EXPECT_THAT(root.Find("Corner")->Position(),
                IsNear(Vec3(1080 - 90 * scale, height - 180 * scale, 0), 0.01f));
    EXPECT_THAT(root.Find("End")->Position(), IsNear(Vec3(1080 - 180 * scale, 45 * scale, 0), 0.01f));
    // Leads back from pixels to the canvas's own units, the inverse of the checks above.
    EXPECT_THAT(Canvas::FromScreen(root.Find("Corner")->Position()),
                IsNear(Vec2(root.Find("Corner")->LocalPosition())));
  }
}

TEST_F(CanvasLayoutTest, ARectangleStaysWhereCodePutsIt) {
  SceneObject& root = Spawn(R"(
    CanvasRect: {size: 200}
    children:
      - {name: Badge, CanvasRect: {anchor: Top, at: [0, -10]}}
      - {name: Other, CanvasRect: {size: 600, at: [50, 0]}})");
  const Ref<CanvasRect> badge = root.Find("Badge")->Get<CanvasRect>();

  // The parent's top edge is at 100, so height 40 becomes an offset of -60. Growing the parent to
  // 400 moves that edge to 200 and the badge to 140, with the offset unchanged.
  badge->Object().SetPosition({30, 40, 0});
  root.Get<CanvasRect>()->SetSize({200, 400});
  EXPECT_THAT(badge->AnchoredPosition(), IsNear(Vec2(30, -60)));

  const Ref<SceneObject> copy = Instantiate(badge->Object(), {.parent = root});
  const Ref<SceneObject> placed = Instantiate(badge->Object(), {.parent = root, .position = Vec3(5, 6, 0)});
  // A new parent must not move the badge on screen, though its anchor now refers to another
  // rectangle.
  badge->Object().SetParent(root.Find("Other"));
  Tick();
  EXPECT_THAT(copy->Position(), IsNear(Vec3(30, 140, 0)));
  EXPECT_THAT(placed->Position(), IsNear(Vec3(5, 6, 0)));
  EXPECT_THAT(badge->Object().Position(), IsNear(Vec3(30, 140, 0)));

  CanvasTween::AnchoredMove(badge, {0, 0}, 0.2f);
  Run(0.3);
  // The top middle of Other, which is 600 high and centred on (50, 0).
  EXPECT_THAT(badge->Object().Position(), IsNear(Vec3(50, 300, 0)));
}

TEST_F(CanvasLayoutTest, RowsWrapCloseUpAndLeaveMovedChildrenAlone) {
  SceneObject& root = Spawn(R"(
    CanvasRect: {size: 1000}
    RowLayout: {spacing: 20, perRow: 2}
    children:
      - {name: A, CanvasRect: {size: 100}}
      - {name: B, CanvasRect: {size: [200, 100], anchor: Top, pivot: [0, 0.5]}}
      - {name: C, CanvasRect: {size: 100}})");
  Tick();
  // The first row is 100 + 20 + 200 = 320 wide and starts at -160, so A's centre is at -110. B
  // begins at -40, and that is its position, as its pivot is on its left edge; its own anchor has
  // no say. Two rows of 100 with a gap of 20 have their middles at 60 and -60.
  EXPECT_THAT(root.Child(0).Position(), IsNear(Vec3(-110, 60, 0)));
  EXPECT_THAT(root.Child(1).Position(), IsNear(Vec3(-40, 60, 0)));
  EXPECT_THAT(root.Child(2).Position(), IsNear(Vec3(0, -60, 0)));

  root.Child(2).SetPosition({7, 7, 0});
  Tick();
  // A tick in which the row has no reason to change leaves the child where code put it.
  EXPECT_THAT(root.Child(2).Position(), IsNear(Vec3(7, 7, 0)));

  root.Child(1).SetActive(false);
  Tick();
  // Hiding B causes a new layout that skips it: A and C now share one row, 220 wide, and C gives
  // up the place it was moved to.
  EXPECT_THAT(root.Child(2).Position(), IsNear(Vec3(60, 0, 0)));
}

}  // namespace
}  // namespace gc
