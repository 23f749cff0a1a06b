/*
 * Counts what is drawn in each frame while the packs of one key are removed step by step.
 */
#include "engine/core/frame.h"
#include "engine/render/debug_draw.h"
#include "support/engine_test.h"
#include "toolbox/gizmos/gizmos_controller.h"

namespace gc::JXToolbox::Packages::GizmosHelper {
namespace {

using GizmosTest = EngineTest;

TEST_F(GizmosTest, PacksAreDrawnUntilTheyAreReplacedOrRemovedOneKindAtATime) {
  DebugDraw::SetVisible(true);
  std::vector<int> drawn;
  Frame::On(FramePhase::Drawing).Add(this, [&] { drawn.push_back(DebugDraw::Count()); });

  GizmosController& gizmos = *Spawn("GizmosController:").Get<GizmosController>();
  gizmos.DrawPath({"route", {kUp, kRight, kForward}, {kWhite, 0.1f}, LineDebugPack(kBlack)});
  gizmos.DrawSphere({kWhite, 1, "route"});
  gizmos.DrawSphere({kBlack, 2, "route"});
  gizmos.DrawLine(LineDebugPack(kWhite, "route", kUp, kRight));
  gizmos.DrawLine(LineDebugPack(kWhite, "other", kUp, kRight));
  for (int i = 0; i < 5; ++i) {
    Tick();
    gizmos.Remove("route");
  }
  // The path counts 5, for three points and two lines; the sphere and the two single lines count 1
  // each, as the second sphere replaced the first. The removals take 1, 1 and 5 and leave the line
  // of "other".
  EXPECT_THAT(drawn, testing::ElementsAre(8, 7, 6, 1, 1));
}

}  // namespace
}  // namespace gc::JXToolbox::Packages::GizmosHelper
