#pragma once

#include "playtest/script.h"

namespace gc::playtest {

/// Takes or refuses the offer of the VIP at an order job's counter. False when none is being made.
inline bool AnswerVipOffer(Player& player, const Component& orderJob) {
  return player.TapButton(Look(orderJob, player.WatchesVideos() ? "ServeVip" : "RefuseVip"));
}

}  // namespace gc::playtest
