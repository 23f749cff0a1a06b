#pragma once

/// Shows the loading overlay while a rewarded video is awaited, and the not-ready overlay when none comes.
namespace gc::AdUiController {

/// Call once, before the first scene loads.
void Initialize();

}  // namespace gc::AdUiController
