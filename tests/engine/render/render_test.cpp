/*
 * Draws small scenes offscreen and checks the colour of single pixels, along with the counts of
 * triangles and draws. RenderTest opens a GL context, writes the flag picture and adds a camera;
 * Box adds boxes in a glow finish that show their plain colour, and Seen draws a picture and reads
 * the pixel at a world point. Since each Seen draws anew, Render::LastStats tells of the latest
 * one, and what is kept from picture to picture is tested by calling it repeatedly. Backdrop is a
 * screen layer that paints in screen pixels over the world.
 */
#include "engine/render/render.h"

#include <thread>

#include "engine/core/screen.h"
#include "engine/liquid/liquid_volume.h"
#include "engine/render/camera.h"
#include "engine/render/debug_draw.h"
#include "engine/render/gl_context.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "support/engine_test.h"

namespace gc {

void PrintTo(const Color32& color, std::ostream* out) { *out << color.ToColor().ToHex(); }

namespace {

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kBackground{0, 0, 0, 255};

/// Red above green.
constexpr std::string_view kFlag = R"(<svg viewBox="0 0 8 8" data-border="1 2 3 4">
  <rect width="8" height="4" fill="#F00"/><rect y="4" width="8" height="4" fill="#0F0"/></svg>)";

// Channels run from 0 to 1 here, so 0.06 lets a single one be about 15 of 255 off, enough for
// rounding and blending but not for another primary colour.
MATCHER_P(Shows, color, "") { return glm::length(arg.ToColor().Rgba() - color.ToColor().Rgba()) < 0.06f; }

/// Paints the bottom half of the screen blue, and then the meshes below it.
class Backdrop : public ScreenLayer {
 public:
  void Paint(Painter& painter) override {
    const auto corner = [](Vec2 at) { return FlatVertex{{at * Screen::Size(), 0}, {}, kBlue.ToColor()}; };
    painter.Quads(std::array{corner({0, 0}), corner({1, 0}), corner({1, 0.5f}), corner({0, 0.5f})}, {});
    painter.Meshes(Object().Child(0));
  }
};

/// Looks along +z at a world 4 wide and 8 high.
class RenderTest : public EngineTest {
 public:
  RenderTest() {
    WriteContent("Flag.svg", kFlag);
    AddCamera();
  }

  void AddCamera() {
    Spawn(
        "{position: [0, 0, -10], Camera: {orthographic: true, orthographicSize: 4, background: '#000000'}}");
  }
  SceneObject& Box(const std::string& material, Vec3 position = {}) {
    SceneObject& box =
        Spawn("MeshRenderer: {model: {box: 2}, materials: [{finish: glow, " + material + "}]}");
    box.SetPosition(position);
    return box;
  }
  // The picture has the screen's shape, 1 to 2, so it gets no bars and a viewport point scales
  // straight to a pixel, 200 / 8 = 25 of them to a world unit. The point must lie inside the view,
  // since the pixel is not clamped.
  static Color32 Seen(Vec3 point) {
    const Image picture = Render::ToImage(100, 200);
    const IVec2 pixel = Vec2(Camera::Main()->WorldToViewportPoint(point)) * Vec2(picture.Size());
    return picture.At(pixel.x, pixel.y);
  }

  std::unique_ptr<GlContext> context = GlContext::Offscreen();
};

TEST_F(RenderTest, NearHidesFarAndWhatIsOutOfViewIsNotDrawn) {
  // A negative scale turns the winding of the triangles round, and the box must show all the same.
  // It reaches from y = 0 to 2 with its front at z = -1, ahead of the green one's at -0.5.
  Box("color: '#FF0000'", {0, 1, 0}).SetLocalScale({-1, 1, 1});
  Box("color: '#00FF00'", {0, 0, 0.5f});
  Box("color: '#0000FF'", {9, 0, 0});

  EXPECT_THAT(Seen({0, 0.5f, 0}), Shows(kRed));
  EXPECT_THAT(Seen({0, -0.5f, 0}), Shows(kGreen));
  EXPECT_THAT(Seen({0, 3, 0}), Shows(kBackground));
  EXPECT_EQ(Render::LastStats().triangles, 24);
}

TEST_F(RenderTest, TransparentThingsAreLaidOnFromFarToNear) {
  // The nearer box is made first, so drawing in order of creation would lay the flag over it. Its
  // opacity of 128 / 255 leaves 127 of the flag's 255 and adds 128 of blue.
  Box("color: '#0000FF80'", {0, 0, -3});
  Spawn("SpriteRenderer: {sprite: Flag, size: 2}");

  EXPECT_THAT(Seen({0, 0.5f, 0}), Shows(Color32{127, 0, 128, 255}));
  EXPECT_THAT(Seen({0, -0.5f, 0}), Shows(Color32{0, 127, 128, 255}));
}

TEST_F(RenderTest, AShadowFollowsItsCasterWhileStillThingsAreNotDrawnAgain) {
  Spawn("Light: {direction: [0, -1, 1], contactShadowStrength: 0}");
  Spawn("MeshRenderer: {model: {box: [9, 9, 0.1]}}");
  SceneObject& caster = Spawn("{position: [-1, 2, -2], MeshRenderer: {model: {box: 0.8}}}");
  // The light drops one unit for each unit it travels along z, so a caster at y = 2, z = -2
  // darkens the wall near y = 0. The point at y = -3 stays lit and serves as the measure. Each
  // call draws two pictures.
  const auto isShaded = [](float x) { return Seen({x, 0, 0}).r < Seen({x, -3, 0}).r - 30; };

  for (int picture = 0; picture < 5; ++picture) EXPECT_TRUE(isShaded(-1));
  // After ten pictures in which nothing moved, the shadows are reused whole.
  EXPECT_EQ(Render::LastStats().shadowTriangles, 0);

  for (const float x : {1.f, -1.f, 1.f}) {
    caster.SetPosition({x, 2, -2});
    EXPECT_TRUE(isShaded(x));
    EXPECT_FALSE(isShaded(-x));
  }
  caster.SetPosition({0, 2, -2});
  Seen({});
  // One box of 12 triangles: the moved caster alone, while the wall's shadow is kept from before.
  EXPECT_EQ(Render::LastStats().shadowTriangles, 12);

  caster.SetActive(false);
  EXPECT_FALSE(isShaded(0));
}

TEST_F(RenderTest, AShadowIsCastByTheCoarseMeshInItsRenderersBlend) {
  Spawn("Light: {direction: [0, -1, 1], contactShadowStrength: 0}");
  Spawn("MeshRenderer: {model: {box: [9, 9, 0.1]}}");
  WriteContent("Post.model.yaml", "{cylinder: [0.4, 0.8], sides: 26, morph: {Aside: {at: [2, 0, 0]}}}");
  SceneObject& caster = Spawn("{position: [-1, 2, -2], MeshRenderer: {model: Post}}");
  const Ref<MeshRenderer> renderer = caster.Get<MeshRenderer>();
  const auto isShaded = [](float x) { return Seen({x, 0, 0}).r < Seen({x, -3, 0}).r - 30; };
  EXPECT_TRUE(isShaded(-1));
  EXPECT_FALSE(isShaded(1));

  renderer->SetBlendShapeWeight(renderer->BlendShapeIndex("Aside"), 100);
  Seen({});
  // The floor's 12 with the post's coarse mesh, rather than its 104.
  EXPECT_EQ(renderer->GetModel()->Mesh().indices.size() / 3, 104);
  EXPECT_EQ(Render::LastStats().shadowTriangles, 12 + renderer->GetModel()->CoarseMesh().indices.size() / 3);
  EXPECT_TRUE(isShaded(1));
  EXPECT_FALSE(isShaded(-1));
}

TEST_F(RenderTest, WhatAnOccluderHidesIsLeftOutWhileItsMeshShows) {
  // On the wall's mesh, mirrored, and seen from the side it faces all the same.
  SceneObject& wall = Spawn(R"(
position: [0, 0, -2]
scale: [-1, 1, 1]
MeshRenderer: {model: {box: [4, 8, 0.2], material: glow}, tint: '#00FF00'}
children: [{name: Front, Occluder: {size: [4, 8], center: [0, 0, -0.1], facing: -1}}])");
  Box("color: '#FF0000'", {0, 0, 2});
  EXPECT_THAT(Seen({0, 0, 0}), Shows(kGreen));
  EXPECT_EQ(Render::LastStats().triangles, 12);

  // At half opacity the wall may no longer hide anything. Were the box still left out, the black
  // background would show through and red would be 0 instead of 127.
  wall.Get<MeshRenderer>()->SetTint(Color(0, 1, 0, 0.5f));
  EXPECT_THAT(Seen({0, 0, 0}), Shows(Color32(127, 128, 0, 255)));
  wall.Get<MeshRenderer>()->SetEnabled(false);
  EXPECT_THAT(Seen({0, 0, 0}), Shows(kRed));
}

TEST_F(RenderTest, MergedSceneryIsOneDrawAndStillFollowsItsObjects) {
  Spawn("Light: {shadowStrength: 0}");
  SceneObject& scenery = Spawn(R"(
StaticScenery:
children:
  - {position: [0, 2, 0], MeshRenderer: {model: &box {box: 1, material: glow}, tint: '#FF0000'}}
  - {scale: [-1, 1, 1], MeshRenderer: {model: *box, tint: '#00FF00'}}
  - {position: [0, -2, 0], MeshRenderer: {model: *box, tint: '#0000FF'}})");
  EXPECT_THAT(Seen({0, 0, 0}), Shows(kGreen));
  EXPECT_EQ(Render::LastStats().draws, 1);

  // The merged mesh must follow a part that moves and drop one that is switched off, so the old
  // places are looked at as well as the new one.
  scenery.Child(0).SetPosition({1.2f, 2, 0});
  scenery.Child(2).SetActive(false);
  EXPECT_THAT(Seen({0, 2, 0}), Shows(kBackground));
  EXPECT_THAT(Seen({1.2f, 2, 0}), Shows(kRed));
  EXPECT_THAT(Seen({0, -2, 0}), Shows(kBackground));
}

TEST_F(RenderTest, MaterialPropertiesReachThePicture) {
  const Asset<Material> material = Box("texture: Flag").Get<MeshRenderer>()->GetMaterial();
  const Color32 before = Seen({0, 0.5f, 0});
  material->SetTextureOffset("_MainTex", {0, material->GetTextureOffset("_MainTex").y + 0.5f});
  EXPECT_THAT(Seen({0, 0.5f, 0}), testing::Not(Shows(before)));

  material->SetColor(kBlack);
  material->SetColor("_EmissionColor", kBlue.ToColor());
  EXPECT_THAT(Seen({}), Shows(kBackground));
  material->EnableKeyword("_EMISSION");
  EXPECT_THAT(Seen({}), Shows(kBlue));

  // The new shader keeps the emission and keyword set before it, and cuts away what lies below y =
  // 0.2.
  material->SetShader(Asset<Shader>::Load("Shaders/ClipY"));
  material->SetFloat("_ClipY", 0.2f);
  EXPECT_THAT(Seen({0, 0.4f, 0}), Shows(kBlue));
  EXPECT_THAT(Seen({0, 0, 0}), Shows(kBackground));
}

TEST_F(RenderTest, ADullSurfaceKeepsItsGlow) {
  Spawn("Light: {shadowStrength: 0}");
  Spawn(
      "MeshRenderer: {model: {box: 2}, materials: [{finish: matte, color: '#000000', emission: '#0000FF'}]}");
  EXPECT_THAT(Seen({}), Shows(kBlue));
}

TEST_F(RenderTest, ABlendShapeChangesOnlyItsOwnRenderer) {
  WriteContent("Cake.model.yaml",
               "{box: 1, color: '#FF0000', material: glow, morph: {Risen: {box: [1, 5, 1]}}}");
  const Ref<MeshRenderer> risen =
      Spawn("{position: [-1, 0, 0], MeshRenderer: {model: Cake}}").Get<MeshRenderer>();
  Spawn("{position: [1, 0, 0], MeshRenderer: {model: Cake}}");
  EXPECT_THAT(Seen({-1, 1.2f, 0}), Shows(kBackground));

  // Weights are percentages: half way from a height of 1 to one of 5 is 3, so the top stands at
  // 1.5, between the two points looked at.
  risen->SetBlendShapeWeight(risen->BlendShapeIndex("Risen"), 50);
  EXPECT_THAT(Seen({-1, 1.2f, 0}), Shows(kRed));
  EXPECT_THAT(Seen({-1, 1.8f, 0}), Shows(kBackground));
  EXPECT_THAT(Seen({1, 1.2f, 0}), Shows(kBackground));
}

TEST_F(RenderTest, ALiquidShowsUpToItsLevel) {
  const Ref<LiquidVolume> liquid =
      Spawn("LiquidVolume: {model: {box: [2, 4, 2]}, level: 0.25}").Get<LiquidVolume>();
  // The box reaches from y = -2 to 2, so a level of 0.25 puts the surface at -2 + 0.25 * 4 = -1,
  // and 0.75 puts it at 1.
  EXPECT_GT(Seen({0, -1.3f, 0}).b, 100);
  EXPECT_THAT(Seen({0, -0.7f, 0}), Shows(kBackground));
  liquid->SetLevel(0.75f);
  EXPECT_GT(Seen({0, 0.7f, 0}).b, 100);
}

TEST_F(RenderTest, ABrokenShaderIsAnErrorThatNamesItAndSparesTheRest) {
  WriteContent("Broken.glsl", "void Shade(inout Surface surface) { nonsense; }");
  Box("shader: Broken", {0, 2, 0});
  Box("color: '#FF0000'", {0, -2, 0});
  EXPECT_THAT(Seen({0, -2, 0}), Shows(kRed));
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("Broken.glsl")));
}

TEST_F(RenderTest, LayersCoverTheWorldAtFullResolutionBetweenTheBars) {
  Screen::SetRenderScale(0.25f);
  Box("color: '#FF0000'").SetLocalScale(5);
  SceneObject& layer = Scene::Create("Layer");
  layer.Add<Backdrop>();
  SceneObject& model = Box("color: '#00FF00'", {540, 400, 0});
  model.SetLocalScale(150);
  model.SetParent(layer);

  // The view is 1 to 2, so a square of 200 leaves 100 columns between bars of 50. The model at
  // (540, 400) on a screen of 1080 by 2160 lands at x = 50 + 540 / 10.8 = 100 and y = 400 / 10.8 =
  // 37.
  const Image picture = Render::ToImage(200, 200);
  EXPECT_EQ(Render::Letterbox({200, 200}), (Rect{{50, 0}, {150, 200}}));
  EXPECT_THAT(picture.At(50, 100), Shows(kRed));
  // Rows count from the bottom, so the backdrop must end exactly with row 99, whatever the scale
  // at which the world is drawn.
  EXPECT_THAT(picture.At(50, 99), Shows(kBlue));
  EXPECT_THAT(picture.At(100, 37), Shows(kGreen));
  EXPECT_EQ(picture.At(49, 99), picture.At(150, 150));
}

TEST_F(RenderTest, DrawingOutlivesAnApplicationAndAContext) {
  Box("color: '#FF0000'");
  EXPECT_THAT(Seen({}), Shows(kRed));

  Relaunch();
  AddCamera();
  Box("color: '#00FF00'", {0, -2, 0});
  Spawn("SpriteRenderer: {sprite: Flag, size: 2}");
  EXPECT_THAT(Seen({0, -2, 0}), Shows(kGreen));

  Spawn(
      "{position: [0, 2, 0], StaticScenery: , children: [{MeshRenderer: {model: {box: 1, material: "
      "glow}}}]}");
  EXPECT_THAT(Seen({0, 2, 0}), Shows(Color32{255, 255, 255, 255}));

  context.reset();
  EXPECT_THAT([] { Seen({}); }, FailsWith("GlContext"));
  // A new context starts without the old one's buffers, textures and programs, so the plain mesh,
  // the sprite and the merged scenery each have to reach it again.
  context = GlContext::Offscreen();
  EXPECT_THAT(Seen({0, -2, 0}), Shows(kGreen));
  EXPECT_THAT(Seen({0, 0.5f, 0}), Shows(kRed));
  EXPECT_THAT(Seen({0, 2, 0}), Shows(Color32{255, 255, 255, 255}));
}

TEST_F(RenderTest, DebugShapesLastAsLongAsAsked) {
  DebugDraw::SetVisible(true);
  DebugDraw::Sphere({0, 2, 0}, 1, kRed.ToColor());
  // At 25 pixels to a unit, 0.02 is half a pixel: the line runs through the middle of row 100
  // rather than along the border of two rows.
  DebugDraw::Line({-2, 0.02f, 0}, {2, 0.02f, 0}, kGreen.ToColor(), 1);
  EXPECT_GT(Seen({0, 2, 0}).r, 200);
  Tick();
  EXPECT_THAT(Seen({0, 2, 0}), Shows(kBackground));
  EXPECT_THAT(Seen({0, 0.02f, 0}), Shows(kGreen));
  Run(1);
  EXPECT_EQ(DebugDraw::Count(), 0);
}

TEST_F(RenderTest, ARenderTextureTakesBlitsAndIsReadBackTheRightWayUp) {
  const auto flag = Asset<Texture>::Load("Flag");
  RenderTexture canvas(16, 16);
  // This is the lower right quarter, eight pixels high, so red fills rows 4 to 7 and green rows 0
  // to 3.
  canvas.Draw(*flag, {{8, 0}, {16, 8}});
  EXPECT_EQ(canvas.Pixels().At(12, 6), kRed);
  EXPECT_EQ(canvas.Pixels().At(12, 1), kGreen);
  EXPECT_EQ(canvas.Pixels().At(4, 6), Color32());

  WriteContent("Add.glsl",
               "uniform vec4 _Color;\nvec4 Pixel(vec2 uv) { return texture(_MainTex, uv) + _Color; }");
  Material material;
  material.SetShader(Asset<Shader>::Load("Add"));
  material.SetMainTexture(flag);
  material.SetColor(kBlue.ToColor());
  // Covers the whole canvas: the flag's red in the upper half plus the blue of _Color gives
  // magenta, which then has to survive a copy and a file the same way up.
  canvas.Blit(material);

  RenderTexture copy(16, 16);
  copy.Blit(canvas);
  copy.Pixels().SavePng(TempFolder() / "shots/copy.png");
  EXPECT_EQ(Image::Load(TempFolder() / "shots/copy.png").At(4, 12), (Color32{255, 0, 255, 255}));
}

TEST_F(RenderTest, ASpriteIsRasterisedForTheSizeShown) {
  const auto sprite = Asset<Sprite>::Load("Flag");
  EXPECT_EQ(sprite->Size(), Vec2(8));
  EXPECT_EQ(sprite->Border(), Vec4(1, 2, 3, 4));
  EXPECT_EQ(sprite->TextureFor(Vec2(256)).Width(), 256);
  // A request for 250 is answered with the very texture made for 256, so slightly different sizes
  // do not each cost a new one.
  EXPECT_EQ(&sprite->TextureFor(Vec2(250)), &sprite->TextureFor(Vec2(256)));

  // A shape that is white wherever it shows keeps only its opacity; any colour keeps all four channels.
  Image picture(2, 1);
  picture.At(0, 0) = {255, 255, 255, 90};
  EXPECT_EQ(Texture::SmallestFormatFor(picture), Texture::Format::Alpha);
  picture.At(1, 0) = {255, 254, 255, 1};
  EXPECT_EQ(Texture::SmallestFormatFor(picture), Texture::Format::Rgba);
  WriteContent("Disc.svg", R"(<svg viewBox="0 0 8 8"><circle cx="4" cy="4" r="4" fill="#FFF"/></svg>)");
  Spawn("SpriteRenderer: {sprite: Disc, size: 2, color: '#0000FF'}");
  EXPECT_THAT(Seen({}), Shows(kBlue));
  EXPECT_THAT(Seen({0.9f, 0.9f, 0}), Shows(kBackground));

  WriteContent("Sizeless.svg", "<svg></svg>");
  EXPECT_THAT([] { Asset<Sprite>::Load("Sizeless"); }, FailsWith("viewBox"));

  // A smooth picture is rasterised no larger than it says, and stretched. A new size is rasterised on a
  // thread of its own, and until it is ready the nearest size drawn stands in.
  WriteContent("Glow.svg",
               R"(<svg viewBox="0 0 8 16" data-most="32"><rect width="8" height="16" fill="#FFF"/></svg>)");
  const auto glow = Asset<Sprite>::Load("Glow");
  EXPECT_EQ(glow->TextureFor(Vec2(540, 1080)).Height(), 32);
  const auto small = [&] { return glow->TextureFor(Vec2(4, 8)).Height(); };
  EXPECT_THAT(small(), testing::AnyOf(16, 32));
  // A request for a height of 8 settles at 16 in the end. The loop waits at most 500 * 10 ms = 5
  // seconds for the other thread.
  for (int tries = 0; small() != 16 && tries < 500; ++tries)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(small(), 16);
  WriteContent("Fuzzy.svg", R"(<svg viewBox="0 0 8 8" data-most="4"></svg>)");
  EXPECT_THAT([] { Asset<Sprite>::Load("Fuzzy"); }, FailsWith("data-most"));
}

}  // namespace
}  // namespace gc
