#pragma once

#include <cstdint>

#include "playtest/player.h"
#include "playtest/session.h"

namespace gc::playtest {

/// Makes random gestures, pauses and connection drops. It leaves the finger up and the connection on.
void PlayLikeAMonkey(Player& player, Session& session, int gestures, std::uint32_t seed);

}  // namespace gc::playtest
