/*
 * Plays two jobs of the tool sale by tapping what they show, the first by matching each choice
 * against the need that the screen reports.
 */
#include "minigames/tool_sale/purchasable_tool_order_screen_behaviour.h"
#include "minigames/tool_sale/select_purchasable_tool_job.h"
#include "minigames/tool_sale/take_purchasable_tool_order_job.h"
#include "playtest/script.h"
#include "playtest/scripts/vip_offer.h"
#include "ui/screens/widgets/pt_order_selection_element.h"

namespace gc::playtest {

GC_SCRIPT(TakePurchasableToolOrderJob, job) {
  player.Wait(0.8f);
  // An answered offer ends this run of the script, so an order is tapped only when no offer was
  // being made.
  if (AnswerVipOffer(player, job)) return;

  const auto screen = job.Object().GetInChildren<PurchasableToolOrderScreenBehaviour>();
  for (const auto& choice : job.Object().GetAllInChildren<PTOrderSelectionElement>()) {
    if (choice->ToolData() == screen->CurrentNeed()) return player.Tap(choice);
  }
}

GC_SCRIPT(SelectPurchasableToolJob, job) {
  player.WaitForTurn();
  player.Wait(0.7f);

  player.Tap(Look(job, job.NextTool()->toolName));
}

}  // namespace gc::playtest
