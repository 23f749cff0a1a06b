#pragma once

#include "engine/routine/routine.h"

/// Asks the store for its rating prompt, as often as the remote settings "rateUsEnabled" and "rateUsInterval"
/// say.
namespace gc::KvxRateUsController {

/// Call once, after the first scene has loaded.
void Initialize();

/// Call once for each level. Every call counts towards the interval, also while the prompt is off.
void ShowRateUs();

/// Asks the store now.
void InitiateRateUs();
Routine RequestReviewInfo();
Routine LaunchReviewFlow();

/// Whether the store was ever asked. Stored.
bool RateUsShown();
void SetRateUsShown(bool shown);

}  // namespace gc::KvxRateUsController
