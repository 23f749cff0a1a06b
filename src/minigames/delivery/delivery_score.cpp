/*
 * Turns the finished level into stars and mistakes. ScoreDelivery picks the rule by purchase type
 * and casts the level to the matching kind, and the rule compares what the player did with what
 * the customer ordered.
 */
#include "minigames/delivery/delivery_score.h"

#include <algorithm>

namespace gc {
namespace {

constexpr int kStars = 3;

DeliveryScore ScoreWeed(const WeedLevelData* level) {
  // The level is also null when the cast in ScoreDelivery did not match; all three stars are then
  // given, with no mistake.
  if (!level || !level->PreparedWeedData) return {.score = kStars};

  const PreparedWeedData& done = *level->PreparedWeedData;
  const WeedCustomerData& order = *level->CustomerData();
  const WeedPtr& entered = done.OrderTakenWeed;
  const bool isJarRight = !done.PickedWeed || !entered || done.PickedWeed->weedName == entered->weedName;
  const bool isOrderRight =
      !entered || (entered == order.Need && done.OrderTakenAmount == order.PurchaseAmount);
  const bool isSumRight = done.PaymentTaken == done.PaymentReq;

  DeliveryScore result;
  for (const bool isRight : {isJarRight, isOrderRight, isSumRight}) {
    ++(isRight ? result.score : result.fail);
    Log::Info("--{}", result.score);
  }
  return result;
}

DeliveryScore ScoreTools(const PurchasableToolLevelData* level) {
  if (!level) return {.score = kStars};

  const std::vector<PurchasableToolPtr>& needs = level->CustomerData()->Needs;
  // Stars beyond the number of needs are given up front, and the selected tools decide the rest.
  // With two needs the score starts at 1; one right and one wrong tool make it 2, with 1 mistake.
  DeliveryScore result{.score = kStars - static_cast<int>(needs.size())};
  for (const PurchasableToolPtr& tool : level->SelectedTools) {
    ++(std::ranges::count(needs, tool) > 0 ? result.score : result.fail);
  }
  return result;
}

}  // namespace

DeliveryScore ScoreDelivery(const LevelData& level) {
  switch (level.CustomerData()->PurchaseType) {
    case PurchaseType::Roll:
    case PurchaseType::Pack: return ScoreWeed(dynamic_cast<const WeedLevelData*>(&level));
    case PurchaseType::PurchasableTool:
      return ScoreTools(dynamic_cast<const PurchasableToolLevelData*>(&level));
    default: return {};
  }
}

}  // namespace gc
