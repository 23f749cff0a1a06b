/*
 * Hands the bong to each job that needs it, keeps the ground pieces from the grinding job, and
 * makes them glow when the fire is lit. A swapped bong reaches the jobs that start after the swap.
 */
#include "minigames/bong_hit/bong_hit_mini_game.h"

#include "engine/tween/tween.h"
#include "minigames/bong_hit/bong_lit_trigger_behaviour.h"
#include "minigames/bong_hit/grind_the_weed_job.h"
#include "minigames/bong_hit/light_the_fire_job.h"

namespace gc {
namespace {

constexpr Color kGlow{1, 0, 0, 1};
constexpr float kGlowSeconds = 1;

}  // namespace

GC_COMPONENT(BongHitMiniGame);

void BongHitMiniGame::Describe(Fields& fields) {
  MinigameBehaviour::Describe(fields);
  fields.Require("bongObject", _bongObject);
}

void BongHitMiniGame::StartNextJob() {
  // Before the base call, so that the job has the bong when it starts.
  if (const auto job = NextJob().As<INeedsObjectReference>()) job->UpdateReference(*_bongObject);
  MinigameBehaviour::StartNextJob();
  if (CurrentJob.As<LightTheFireJob>())
    BongLitTriggerBehaviour::LitUp.AddOnce(this, &BongHitMiniGame::OnFireLitUp);
}

void BongHitMiniGame::OnJobCompleted(JobBehaviour& job, bool success) {
  MinigameBehaviour::OnJobCompleted(job, success);
  if (const auto* grinding = dynamic_cast<GrindTheWeedJob*>(&job)) _grindedWeeds = grinding->GrindedPieces;
}

void BongHitMiniGame::SwapToPremiumTool(const Template<>& objectToSwap) {
  _bongObject = ReplaceProp(*_bongObject, objectToSwap);
}

void BongHitMiniGame::OnFireLitUp() {
  if (_grindedWeeds.empty()) return;

  // All the pieces share it.
  const Asset<Material> weed = _grindedWeeds.front()->SharedMaterial();
  // One tween therefore makes every piece glow. The gloss map doubles as the emission map, so the
  // glow follows its pattern.
  weed->EnableKeyword("_EMISSION");
  weed->SetTexture("_EmissionMap", weed->GetTexture("_SpecGlossMap"));
  Tween::MaterialColor(this, weed, kGlow, kGlowSeconds, "_EmissionColor");
}

}  // namespace gc
