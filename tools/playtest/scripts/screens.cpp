/*
 * Gets the player past panels, popups, overlays and ads that come up between or over the jobs.
 * Where a screen offers a video, the choice follows WatchesVideos. Screens that close by
 * themselves are waited out without end, and the change of subject breaks off that wait.
 */
#include "platform/desktop/house_ad_screen.h"
#include "playtest/script.h"
#include "ui/screens/overlays/ad_overlays.h"
#include "ui/screens/overlays/no_internet_overlay.h"
#include "ui/screens/panels/game_over_panel.h"
#include "ui/screens/panels/loading_panel.h"
#include "ui/screens/panels/premium_tool_offer_panel.h"
#include "ui/screens/popups/surprise_box_element.h"
#include "ui/screens/popups/surprise_box_popup.h"

namespace gc::playtest {
namespace {

using KorvaxTemplates::AdsNotReadyOverlay;
using KorvaxTemplates::LoadingOverlay;
using KorvaxTemplates::NoInternetOverlay;

/// Seconds that the player gives a screen to answer a tap, before trying again.
constexpr float kPatience = 1.5f;

// False means that the button could not be tapped, so the caller may try another. If the tap
// closes the screen, the wait is cut short by the change of subject and the function doesn't
// return.
bool Choose(Player& player, const Component& screen, std::string_view button) {
  if (!player.TapButton(Look(screen, button))) return false;
  player.Wait(kPatience);
  return true;
}

}  // namespace

GC_SCRIPT(LoadingPanel, panel) {
  player.Snap();
  // If the panel stays, the playthrough's limit on one subject turns this into a stall.
  player.Wait(kInfinity);
}

GC_SCRIPT(GameOverPanel, panel) {
  // Retry is tried first; the other buttons get their turn when it can't be tapped.
  if (Choose(player, panel, "RetryButton")) return;
  Choose(player, panel, player.WatchesVideos() ? "MultiplyButton" : "NoThanksButton");
}

GC_SCRIPT(PremiumToolOfferPanel, panel) {
  Choose(player, panel, player.WatchesVideos() ? "TakeButton" : "LoseItButton");
}

GC_SCRIPT(SurpriseBoxPopup, popup) {
  // Boxes are opened when the button for keys, or for leaving, can't be tapped.
  if (Choose(player, popup, player.WatchesVideos() ? "MoreKeysButton" : "LeaveBoxesButton")) return;

  for (const auto& box : popup.Object().GetAllInChildren<SurpriseBoxElement>()) {
    if (box->IsOpened()) continue;
    if (player.TapButton(Look(*box, "OpenButton"))) player.Wait(0.5f);
    // One box per call, so the next call looks afresh at which boxes are open and which buttons
    // can be tapped.
    return;
  }
}

GC_SCRIPT(HouseAdScreen, ad) {
  player.Wait(1);
  if (ad.Object().Name() == "HouseVideo") {
    player.Snap();
    // Doesn't return, so the close button below is used just for ads that are not the video.
    player.Wait(kInfinity);
  }
  Choose(player, ad, "CloseAd");
}

GC_SCRIPT(LoadingOverlay, overlay) {
  player.Snap();
  player.Wait(kInfinity);
}

GC_SCRIPT(AdsNotReadyOverlay, overlay) { Choose(player, overlay, "OkButton"); }

GC_SCRIPT(NoInternetOverlay, overlay) { Choose(player, overlay, "OkButton"); }

}  // namespace gc::playtest
