#pragma once

#include "engine/core/event.h"

namespace gc {

/// Whether the device has a network route, polled once a second from `Initialize` on.
namespace KorvaxUtils::InternetConnectionController {

/// Milliseconds.
inline constexpr int PingTimeOutDuration = 100;

/// Reads the reachability at once and starts polling. Later calls do nothing.
void Initialize();

/// False before `Initialize`.
bool HasConnection();

/// Raised with the new value of `HasConnection`.
inline StaticEvent<bool> StatusChanged;

/// Runs `action` now when online, else once when the connection comes.
void DoAfterConnectionAvailable(Action<> action);

/// Tells `callback` whether the platform's ping address answers within the time-out. While an earlier ping is
/// under way the call is refused, and its callback never comes.
void PingGoogle(Action<bool> callback);

}  // namespace KorvaxUtils::InternetConnectionController

namespace InternetConnectionController = KorvaxUtils::InternetConnectionController;

}  // namespace gc
