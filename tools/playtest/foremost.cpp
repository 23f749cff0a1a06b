#include "playtest/foremost.h"

#include "game/flow/game_controller.h"
#include "platform/desktop/house_ad_screen.h"
#include "ui/navigation/nav.h"
#include "ui/screens/screen_params.h"

namespace gc::playtest {

Ref<Component> Foremost() {
  // Searching the scene in every frame would slow the run, and an ad stops the game's time.
  if (Clock::TimeScale() == 0) {
    if (const auto ad = Scene::Find<HouseAdScreen>()) return ad;
  }
  if (const auto overlay = Nav::Overlay()->ActiveOverlayView()) return overlay;
  if (const auto popup = Nav::Popup()->ActivePopupView()) return popup;
  if (!Nav::Panel()->CompareActiveContentType(ContentTypes::InGamePanel))
    return Nav::Panel()->ActivePanelView();

  const Ref<LevelBehaviour> level = GameController::Instance()->CurrentLevel;
  const Ref<JobBehaviour> job = level ? level->CurrentJob() : nullptr;
  return job && !job->IsCompleted() ? job : nullptr;
}

}  // namespace gc::playtest
