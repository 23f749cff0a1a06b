#include "game/loaders/level_loading_behaviour.h"
#include "minigames/customer_order/take_order_job.h"
#include "minigames/customer_order/weed_order_screen_ui_controller.h"
#include "minigames/delivery/deliver_weed_job.h"
#include "minigames/pick_the_weed/pick_the_weed_jar_job.h"
#include "minigames/weigh_the_weed/pack_weed_job.h"
#include "minigames/weigh_the_weed/weigh_weed_job.h"
#include "playtest/script.h"
#include "playtest/scripts/vip_offer.h"

namespace gc::playtest {
namespace {

constexpr float kReadingSeconds = 0.8f;
constexpr float kVerdictSeconds = 1.5f;
constexpr float kAfterflow = 1.5f;  ///< Grams.
constexpr float kLeastShare = 0.8f;

/// The right button of a menu; or, to lose, another.
Ref<SceneObject> Choose(const Player& player, Ref<SceneObject> right) {
  if (!player.WantsToLose()) return right;
  const Ref<SceneObject> menu = right->Parent();
  return menu->Child((right->SiblingIndex() + 1) % menu->ChildCount());
}

}  // namespace

GC_SCRIPT(TakeOrderJob, job) {
  const auto menus = job.Object().GetInChildren<WeedOrderScreenUiController>();
  player.Wait(kReadingSeconds);
  if (AnswerVipOffer(player, job) || !menus->WeedButton()) return;

  player.Wait(kReadingSeconds);
  player.TapButton(
      Choose(player, menus->WeedButton()->IsActive() ? menus->WeedButton() : menus->AmountButton()));
}

GC_SCRIPT(PickTheWeedJarJob, job) {
  player.WaitForTurn();
  player.Wait(kReadingSeconds);

  // A loser has entered a wrong weed, so that the customer's own is the wrong jar too.
  const WeedPtr need = LevelDataOf<WeedLevelData>(job)->CustomerData()->Need;
  for (const auto& jar : job.Object().Root().GetAllInChildren<WeedJarBehaviour>()) {
    if (jar->Weed == need) player.Tap(jar);
  }
}

GC_SCRIPT(WeighWeedJob, job) {
  const auto required = static_cast<float>(LevelDataOf(job)->CustomerData()->PurchaseAmount);
  player.WaitUntil([&] { return job.IsJarOpen(); });
  player.Wait(kReadingSeconds);

  // More follows while the jar turns back, so let go early and see what comes of it.
  const float enough = std::max(job.PouredWeight(), required - kAfterflow);
  player.HoldUntil(Player::FreeSpot(), [&] { return job.PouredWeight() > enough; });
  player.Snap();
  player.Wait(kReadingSeconds);
  if (job.PouredWeight() >= required * kLeastShare) player.Wait(kVerdictSeconds);
}

GC_SCRIPT(PackWeedJob, job) {
  player.WaitForTurn();
  player.Wait(kReadingSeconds);
  player.Drag(Look(job, "Scraper"), Look(job, "ScraperStop"));
  player.Wait(kReadingSeconds);
}

GC_SCRIPT(DeliverWeedJob, job) {
  player.Wait(3);
  player.Snap();
  player.WaitUntil([&] { return job.IsCompleted(); });
}

}  // namespace gc::playtest
