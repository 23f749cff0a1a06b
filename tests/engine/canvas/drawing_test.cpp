/*
 * Checks what the canvas draws, partly from the triangles that images build and partly from pixels
 * of a rendered picture. Cover needs no graphics context, as it measures the mesh alone; Picture
 * sets up a camera, spawns the content and renders it off screen. Expected numbers follow from the
 * sizes in the YAML, with picture rows counted from the bottom.
 */
#include "engine/canvas/canvas_image.h"
#include "engine/render/gl_context.h"
#include "engine/render/render.h"
#include "support/engine_test.h"

namespace gc {
namespace {

class CanvasDrawingTest : public EngineTest {
 protected:
  /// The box around the image's triangles, and the area that they cover.
  std::pair<Rect, float> Cover(std::string_view image) {
    CanvasMesh mesh;
    Spawn(fmt::format("CanvasRect: {{size: [200, 100]}}\nCanvasImage: {{{}}}", image))
        .Get<CanvasImage>()
        ->Build(mesh, 1);
    Bounds bounds;
    float area = 0;
    // The mesh is a plain list of triangles, three vertices each, without indices.
    for (std::size_t i = 0; i < mesh.vertices.size(); i += 3) {
      const Vec3 a = mesh.vertices[i].position, b = mesh.vertices[i + 1].position,
                 c = mesh.vertices[i + 2].position;
      const float piece = Length(Cross(b - a, c - a)) / 2;
      area += piece;
      // Slivers without area cover nothing, yet their corners could stretch the box.
      if (piece < 0.01f) continue;
      for (const Vec3& corner : {a, b, c}) bounds.Include(corner);
    }
    return {{bounds.min, bounds.max}, area};
  }

  /// At a quarter of the screen's size, in front of a black world that is 4 wide.
  Image Picture(std::string_view yaml) {
    // A size of 4 is half the height, so 8 units fill 540 pixels, 67.5 to the unit.
    Spawn("{position: [0, 0, -10], Camera: {orthographic: true, orthographicSize: 4, background: black}}");
    Spawn(yaml);
    Tick();
    // Made at the first picture and kept for the later ones of the same test.
    if (!_context) _context = GlContext::Offscreen();
    return Render::ToImage(270, 540);
  }

 private:
  std::unique_ptr<GlContext> _context;
};

// The image is 200 by 100 around its centre, 20000 in all. A clockwise fill starts at the top:
// 0.25 is the upper right quarter, and 0.875 lacks a triangle with legs of 50 and 50, so 20000 -
// 1250 = 18750. Coin keeps its shape and fits 100 by 100. A hollow frame of 10 leaves out 180 *
// 80, which makes 5600. A corner of 500 is too large for the image and must not push the mesh
// beyond its box.
TEST_F(CanvasDrawingTest, ImagesCoverWhatTheirFillAndSpriteSay) {
  const struct {
    const char* image;
    Rect box;
    float area;
  } cases[] = {
      {"fillAmount: 0.25", {{-100, -50}, {-50, 50}}, 5000},
      {"fillAmount: 0.25, fillFrom: Top, sprite: UI/Sprites/Round", {{-100, 25}, {100, 50}}, 5000},
      {"fillAmount: 0.25, fillFrom: Clockwise", {{0, 0}, {100, 50}}, 5000},
      {"fillAmount: 0.5, fillFrom: Anticlockwise", {{-100, -50}, {0, 50}}, 10000},
      {"fillAmount: 0.875, fillFrom: Clockwise", {{-100, -50}, {100, 50}}, 18750},
      {"sprite: UI/Sprites/Coin", {{-50, -50}, {50, 50}}, 10000},
      {"sprite: UI/Sprites/Round, corner: 10, hollow: true", {{-100, -50}, {100, 50}}, 5600},
      {"sprite: UI/Sprites/Round, corner: 500", {{-100, -50}, {100, 50}}, 20000},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.image);
    const auto [box, area] = Cover(expected.image);
    EXPECT_THAT(box.min, IsNear(expected.box.min, 0.1f));
    EXPECT_THAT(box.max, IsNear(expected.box.max, 0.1f));
    EXPECT_NEAR(area, expected.area, 1);
  }
}

TEST_F(CanvasDrawingTest, TheTreeAndTheOrdersDecideWhatIsOnTop) {
  const Image picture = Picture(R"(
    Canvas:
    children:
      - {name: Raised, Canvas: {order: 1}, CanvasRect: {size: 80}, CanvasImage: {color: "#FF0000"}}
      - {name: Back, CanvasImage: {color: "#0000FF"}}
      - {name: Gem, CanvasModel: {}, MeshRenderer: {model: {box: 400, color: "#00FF00", material: glow}}}
      - name: Group
        CanvasGroup: {alpha: 0.5}
        children: [{name: Veil, CanvasRect: {anchor: FillLeft, size: [1000, 0]}, CanvasImage: {color: black}}])");

  // One pixel is four canvas units, so this is 520, inside Raised's 500 to 580. Its order of 1
  // lifts it above Gem, which comes later in the tree.
  EXPECT_EQ(picture.At(130, 270).r, 255);
  // Gem reaches from 340 to 740. Veil is centred on the left edge and ends at 500, so at 680 the
  // green is unveiled.
  EXPECT_GT(picture.At(170, 270).g, 240);
  // At 400, black at half alpha takes the green from 255 to about 128.
  EXPECT_NEAR(picture.At(100, 270).g, 128, 10);
  // Out here only Back is left.
  EXPECT_EQ(picture.At(260, 270).b, 255);
}

// The cases that must not spare the world each break one condition: the flag, an opaque sprite,
// the colour's alpha, the group's alpha, full cover, no rotation, a full fill.
TEST_F(CanvasDrawingTest, OnlyAnOpaqueImageOverTheWholeScreenThatIsMeantToSparesDrawingTheWorld) {
  const struct {
    const char* cover;
    bool hidesTheWorld;
  } cases[] = {
      {"CanvasImage: {hidesTheWorld: true, color: '#0000FF'}", true},
      {"CanvasImage: {hidesTheWorld: true, sprite: Screens/Sprites/Backdrop, preserveAspect: false, color: "
       "'#0000FF'}",
       true},
      {"CanvasImage: {color: '#0000FF'}", false},
      {"CanvasImage: {hidesTheWorld: true, sprite: UI/Sprites/Round, color: '#0000FF'}", false},
      {"CanvasImage: {hidesTheWorld: true, color: '#0000FFF0'}", false},
      {"CanvasGroup: {alpha: 0.95}, CanvasImage: {hidesTheWorld: true, color: '#0000FF'}", false},
      {"CanvasRect: {anchor: FillLeft, size: [1000, 0]}, CanvasImage: {hidesTheWorld: true, color: "
       "'#0000FF'}",
       false},
      {"rotation: [0, 0, 1], CanvasImage: {hidesTheWorld: true, color: '#0000FF'}", false},
      {"CanvasImage: {hidesTheWorld: true, color: '#0000FF', fillAmount: 0.99}", false},
  };
  // Stays for the whole test: its camera and red box are what the covers below hide, and it
  // creates the context that the loop renders with.
  Picture("MeshRenderer: {model: {box: 2}, materials: [{finish: glow, color: '#FF0000'}]}");
  for (const auto& test : cases) {
    SCOPED_TRACE(test.cover);
    SceneObject& canvas = Spawn(fmt::format("{{Canvas: {{}}, children: [{{name: Cover, {}}}]}}", test.cover));
    Tick();
    const Image picture = Render::ToImage(270, 540);
    // The box has 12 triangles and the cover's own are not in this count, so 0 means that the
    // world was not drawn.
    EXPECT_EQ(Render::LastStats().triangles, test.hidesTheWorld ? 0 : 12);
    if (test.hidesTheWorld) {
      EXPECT_EQ(picture.At(135, 270).r, 0);
      EXPECT_GT(picture.At(135, 270).b, 200);
    }
    // A cover left behind would hide the world in the cases after it.
    canvas.Destroy();
  }
}

TEST_F(CanvasDrawingTest, TextInTheWorldIsUprightOutlinedAndDrawnOnce) {
  const Image picture = Picture(R"(
    children:
      - name: Alone
        position: [0, 2, 0]
        Label: {text: T, size: 3, font: Heavy, color: "#FF0000", outline: 0.1, outlineColor: "#0000FF"}
      - name: Board
        position: [0, -2, 0]
        WorldCanvas:
        children: [{name: Faint, Label: {text: I, size: 3, font: Heavy, color: white@0.5}}])");

  EXPECT_GT(picture.At(135, 360).r, 240) << "the stem";
  // The letter's centre is at row 270 + 2 * 67.5 = 405. The bar being above the stem shows that
  // the T is upright.
  EXPECT_GT(picture.At(100, 460).r, 240) << "the bar";
  EXPECT_GT(picture.At(106, 360).b, 240) << "the outline";
  EXPECT_LT(picture.At(70, 360).b, 10);
  // White at half alpha over black gives 128 when drawn once; a second time would make it about
  // 191.
  EXPECT_NEAR(picture.At(135, 135).g, 128, 10);
}

}  // namespace
}  // namespace gc
