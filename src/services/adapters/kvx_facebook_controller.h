#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "platform/social_events.h"

/// Reports the game's marketing events to the social network. They wait, in order, until it is activated.
namespace gc::KvxFacebookController {

/// Call once, after the first scene has loaded. From then on the ads' events are reported.
void Initialize();

void Report(const std::string& eventName, std::optional<float> valueToSum = {},
            SocialEvent::Parameters parameters = {});
void ReportFirstLevelCompleted();

/// Runs `action` at once when activated, else at activation, which never comes when the network fails to
/// start.
void DoAfterActivated(Action<> action);
Event<>& Activated();

}  // namespace gc::KvxFacebookController
