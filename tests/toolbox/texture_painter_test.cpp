/*
 * Tests the painting of textures in two groups. One draws into an offscreen GL context and reads
 * the pixels back; the other does without a context and checks, with real threads, the job lists,
 * the count of active threads and the gate they wait at. TestPainter has empty paint methods, so
 * what is tested is the work of PaintBaseBehaviour alone.
 */
#include <latch>

#include "engine/render/gl_context.h"
#include "support/engine_test.h"
#include "toolbox/texture_painter/paint_base_behaviour.h"
#include "toolbox/texture_painter/texture_extensions.h"

namespace gc::JXToolbox::Packages::TexturePainter::Behaviours {
namespace {

using namespace Extensions::TextureExtensions;
using testing::ElementsAre;

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};

struct TestPainter : PaintBaseBehaviour {
  void Paint(Vec2) override {}
  void FillTexture() override {}

  using PaintBaseBehaviour::ActiveThreadCount, PaintBaseBehaviour::FinalPixels,
      PaintBaseBehaviour::PaintOnProgress, PaintBaseBehaviour::PaintThreads,
      PaintBaseBehaviour::SetActiveThreadCount, PaintBaseBehaviour::ThreadActivationHandle;
};
GC_COMPONENT(TestPainter);

/// One colour in its lower half, another in its upper.
Asset<Texture> Halves(int width, int height, Color32 lower, Color32 upper) {
  Image image(width, height, upper);
  // Row 0 is the lowest one, so the paste covers the lower half.
  image.Paste(Image(width, height / 2, lower), 0, 0);
  return Asset<Texture>(std::make_shared<Texture>(image));
}

class TexturePainterTest : public EngineTest {
 protected:
  TestPainter& Painter(std::string_view fields, Asset<Texture> texture) {
    SceneObject& board = Spawn(fmt::format(R"(
      TestPainter: {{renderer: A, renderers: [A, B], {}}}
      children:
        - {{name: A, MeshRenderer: {{model: {{box: 1}}}}}}
        - {{name: B, MeshRenderer: {{model: {{box: 1}}}}}})",
                                           fields));
    // Finds A, the first child, so B starts without a texture.
    board.GetInChildren<MeshRenderer>()->GetMaterial()->SetMainTexture(texture);
    return *board.Get<TestPainter>();
  }

  std::unique_ptr<GlContext> _context = GlContext::Offscreen();
};

TEST_F(TexturePainterTest, ShadersCopyCombineReverseAndRecolour) {
  const Asset<Texture> mask = Halves(1, 2, kRed, {});
  Texture output(1, 2);
  const auto pixels = [&] { return std::vector{output.Pixels().At(0, 0), output.Pixels().At(0, 1)}; };

  // The mask is opaque red below and clear above. Combine lays it over green, Reverse inverts
  // alpha and leaves the colour, and ReplaceWithColor changes the colour and leaves alpha, so the
  // clear pixel becomes green with an alpha of 0.
  Blit(mask, output);
  EXPECT_THAT(pixels(), ElementsAre(kRed, Color32{}));
  Combine(Halves(1, 2, kGreen, kGreen), mask, output);
  EXPECT_THAT(pixels(), ElementsAre(kRed, kGreen));
  Reverse(mask, output);
  EXPECT_THAT(pixels(), ElementsAre(Color32{255, 0, 0, 0}, Color32{0, 0, 0, 255}));
  ReplaceWithColor(mask, kGreen.ToColor(), output);
  EXPECT_THAT(pixels(), ElementsAre(kGreen, Color32{0, 255, 0, 0}));
}

TEST_F(TexturePainterTest, ABrushRevealsWhatLiesUnderIt) {
  const Asset<Texture> picture = Halves(512, 512, kRed, kGreen);
  RenderTexture canvas(512, 512);
  // The point is a fraction of the canvas and marks the brush's centre: 0.5 * 512 = 256, so 64
  // pixels cover 224 to 287. The brush's alpha decides where the picture shows, and its own red is
  // not used, hence the green at 287.
  RevealPaint({0.5f, 0.5f}, picture, Halves(64, 64, kRed, kRed), canvas);
  // Centred on 64, 448 with a clear lower half, so it reveals just the rows 448 to 479 and leaves
  // row 440 empty.
  RevealPaint({0.125f, 0.875f}, picture, Halves(64, 64, {}, kRed), canvas);

  const Image result = GetReadableCopy(canvas)->Pixels();
  EXPECT_EQ(result.At(224, 224), kRed);
  EXPECT_EQ(result.At(287, 287), kGreen);
  EXPECT_EQ(result.At(64, 460), kGreen);
  EXPECT_EQ(result.At(64, 440).a, 0);
  EXPECT_EQ(std::ranges::count(result.Pixels(), 255, &Color32::a), 64 * 64 + 64 * 32);
}

TEST_F(TexturePainterTest, PreparesAWorkingTextureAndAMask) {
  TestPainter& painter =
      Painter("drawProgress: true, multipleRendererMode: true", Halves(1000, 600, kRed, {}));
  painter.SetMainTexture();
  painter.SetProgressTexture();

  EXPECT_NE(painter.FinalTexture, painter.InitialTexture);
  EXPECT_EQ(painter.FinalTexture->Pixels().At(0, 0), kRed);
  for (const Ref<MeshRenderer>& renderer : painter.Renderers) {
    EXPECT_EQ(renderer->SharedMaterial()->MainTexture(), painter.FinalTexture);
  }
  const Image mask = painter.ProgressTexture->Pixels();
  // The mask has a third of the size, rounded down: 1000 / 3 gives 333. Its coloured pixels are
  // those where the texture is opaque, here the lower 100 of 200 rows.
  EXPECT_EQ(mask.Size(), IVec2(333, 200));
  EXPECT_EQ(mask.At(0, 0), PaintBaseBehaviour::Blue);
  EXPECT_EQ(painter.ColoredPixelCount, 333 * 100);
}

TEST_F(TexturePainterTest, StartsClearOrWithAGivenTexture) {
  const Asset<Texture> initial = Halves(4, 4, kRed, kGreen);
  TestPainter& painter = Painter("fillingTransparent: true", initial);
  // A texture that is passed in prepares no pixels and does not show on the renderer. The later
  // call without one fills 16 pixels, for the initial texture of 4 by 4.
  painter.SetMainTexture(Halves(2, 2, {}, {}));
  EXPECT_TRUE(painter.FinalPixels.empty());
  EXPECT_EQ(painter.Renderer->SharedMaterial()->MainTexture(), initial);

  painter.SetMainTexture();
  painter.SetProgressTexture();
  EXPECT_EQ(painter.FinalPixels, std::vector(16, PaintBaseBehaviour::ClearWhite));
  // Without multipleRendererMode B is left alone.
  EXPECT_FALSE(painter.Renderers[1]->SharedMaterial()->MainTexture());
  EXPECT_FALSE(painter.ProgressTexture);
  EXPECT_THAT([&] { Painter("", nullptr).SetMainTexture(); }, FailsWith("no texture"));
}

using PaintThreadsTest = EngineTest;

TEST_F(PaintThreadsTest, TheBooksStayRightWhileThreadsWorkThroughTheirJobs) {
  constexpr int kThreads = 4;
  constexpr int kJobs = 2000;
  TestPainter& painter = Spawn("{}").Add<TestPainter>();
  painter.PaintThreads = std::vector<PaintThreadData>(kThreads);
  painter.ThreadActivationHandle.Reset();
  painter.SetActiveThreadCount(1, painter.PaintThreads);
  // Counting the same threads in again changes nothing: the count is 4 and not 8.
  painter.SetActiveThreadCount(1, painter.PaintThreads);
  EXPECT_EQ(painter.ActiveThreadCount(), kThreads);

  std::latch finished(kThreads);
  for (PaintThreadData& data : painter.PaintThreads) {
    data.TexturePoint = {1, 1};
    // The first job is there before the thread starts. With 2000 more to come and 2000 to take in
    // the loop, one is left for the end.
    data.SetJobs(true);
    data.Thread = std::thread([&] {
      painter.ThreadActivationHandle.Wait();
      for (int done = 0; done < kJobs;) {
        // It leaves one job, so that the list runs empty only at the very end.
        if (data.Jobs().size() < 2) continue;
        data.SetJobs(false);
        ++done;
      }
      // Takes the last job; the callback runs when the list is empty and signs this one thread
      // off.
      data.SetJobs(false, {}, [&] { painter.SetActiveThreadCount(-1, {&data, 1}); });
      finished.count_down();
      while (!data.IsTerminated) std::this_thread::yield();
    });
  }

  EXPECT_TRUE(painter.PaintOnProgress());
  painter.ThreadActivationHandle.Set();
  // Adds 2000 jobs to each list while its worker removes as many, so that both sides work on the
  // list at the same time.
  for (int i = 0; i < kThreads * kJobs; ++i) painter.PaintThreads[i % kThreads].SetJobs(true);
  finished.wait();

  EXPECT_EQ(painter.ActiveThreadCount(), 0);
  EXPECT_FALSE(painter.PaintOnProgress());
  // All four threads had the same point, but just one of them hands it on as the last.
  EXPECT_EQ(std::ranges::count(painter.PaintThreads, Vec2(1, 1), &PaintThreadData::TextureLastPoint), 1);
  // The workers spin until IsTerminated is set, which comes with the destruction.
  painter.Object().DestroyNow();
}

TEST_F(PaintThreadsTest, DestructionEndsAThreadThatWaitsAtTheGate) {
  TestPainter& painter = Spawn("{}").Add<TestPainter>();
  painter.PaintThreads = std::vector<PaintThreadData>(1);
  painter.ThreadActivationHandle.Reset();
  bool sawTheEnd = false;
  painter.PaintThreads[0].Thread = std::thread([&] {
    painter.ThreadActivationHandle.Wait();
    sawTheEnd = painter.PaintThreads[0].IsTerminated;
  });

  painter.Object().DestroyNow();
  // A plain bool can be read here because the destruction waits for the thread to end.
  // IsTerminated has to be set before the gate opens, or the thread could wake and still see
  // false.
  EXPECT_TRUE(sawTheEnd);
}

}  // namespace
}  // namespace gc::JXToolbox::Packages::TexturePainter::Behaviours
