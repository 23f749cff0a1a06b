/*
 * Gives static access to the three screen managers and carries out the back button. A manager is
 * looked up in the scene on first use and kept in a static reference, and the search is repeated
 * whenever that reference tests empty. The back button deals with the popup first, then with the
 * panel.
 */
#include "ui/navigation/nav.h"

#include "engine/application.h"
#include "engine/scene/scene.h"

namespace gc::KorvaxNavigation {
namespace {

constexpr std::chrono::milliseconds kQuitWindow(1000);

Global<std::optional<UtcTime>> lastQuitRequested;

template <class Manager>
Ref<Manager> FindManager() {
  static Ref<Manager> cached;
  if (!cached) cached = Scene::Find<Manager>();
  return cached;
}

}  // namespace

GC_COMPONENT(Nav);

void KvxNavigation::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Add("panelManager", _panelManager);
  fields.Add("popupManager", _popupManager);
  fields.Add("overlayManager", _overlayManager);
}

Ref<PanelManager> Nav::Panel() { return FindManager<PanelManager>(); }

Ref<PopupManager> Nav::Popup() { return FindManager<PopupManager>(); }

Ref<OverlayManager> Nav::Overlay() { return FindManager<OverlayManager>(); }

void Nav::HandleEscapeButton() {
  if (const Ref<PopupView> popup = Popup()->ActivePopupView(); popup && popup->CloseButton())
    Popup()->Close();
  // Closing a popup does not end the press, so the panel part below still runs.
  if (!Panel()->ActiveView()) return;

  if (!Panel()->CompareActiveContentType(CommonContentTypes::MainMenuPanel)) {
    Panel()->ChangePanel(CommonContentTypes::MainMenuPanel);
  } else if (const std::optional<UtcTime>& last = *lastQuitRequested;
             last && Clock::UtcNow() - *last < kQuitWindow) {
    // A press 800 ms after the recorded one gets here; at exactly 1000 ms it only records a new
    // time.
    Application::Current().RequestQuit();
  } else {
    *lastQuitRequested = Clock::UtcNow();
  }
}

}  // namespace gc::KorvaxNavigation
