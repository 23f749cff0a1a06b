/*
 * Adds a "Game" section to the debug console, with buttons that call the game's controllers and a
 * number bound to the stored debug level.
 */
#include "game/flow/debug_options.h"

#include "engine/application.h"
#include "engine/debug/debug_console.h"
#include "engine/storage/settings.h"
#include "game/flow/level_controller.h"
#include "game/rewards/surprise_box_controller.h"
#include "services/ads/kvx_ad_controller.h"

namespace gc::DebugOptions {

// Only function pointers are handed over here. A controller is looked up when its button is
// pressed or the number is used, not at registration.
void Register() {
  DebugConsole::Add({.title = "Game",
                     .buttons = {{"ClearPlayerPrefs", &ClearPlayerPrefs},
                                 {"StartBanner", &StartBanner},
                                 {"StartInterstitial", &StartInterstitial},
                                 {"StartRewarded", &StartRewarded},
                                 {"OpenChestPopup", &OpenChestPopup}},
                     .numbers = {{"Level", &Level, &SetLevel}}});
}

void ClearPlayerPrefs() {
  // The debug level goes as well, since it is kept in the same settings.
  Settings::DeleteAll();
  Application::Current().RequestQuit();
}

void StartBanner() { KvxAdController::Instance()->StartBanner(); }
void StartInterstitial() { KvxAdController::Instance()->StartInterstitial(); }
void StartRewarded() { KvxAdController::Instance()->StartRewarded(""); }
void OpenChestPopup() { SurpriseBoxController::Instance()->Open(); }

int Level() { return LevelController::Instance()->DebugLevel(); }

void SetLevel(int id) {
  // An accepted id counts from the next `GetLevel` on; the level in play stays.
  if (LevelController::Instance()->IsLevelExists(id)) LevelController::Instance()->SetDebugLevel(id);
}

}  // namespace gc::DebugOptions
