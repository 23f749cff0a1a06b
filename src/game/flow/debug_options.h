#pragma once

/// The game's section of the debug console.
namespace gc::DebugOptions {

/// Once the first scene has loaded.
void Register();

/// Forgets all stored data and quits.
void ClearPlayerPrefs();
void StartBanner();
void StartInterstitial();
void StartRewarded();
void OpenChestPopup();

/// The debug level. An id that no level has is ignored.
int Level();
void SetLevel(int id);

}  // namespace gc::DebugOptions
