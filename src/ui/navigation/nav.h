#pragma once

#include "ui/navigation/overlay_manager.h"
#include "ui/navigation/panel_manager.h"
#include "ui/navigation/popup_manager.h"

namespace gc {
namespace KorvaxNavigation {

/// Marks the root of the screens, and names its three managers.
class KvxNavigation : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  Ref<PanelManager> _panelManager;
  Ref<PopupManager> _popupManager;
  Ref<OverlayManager> _overlayManager;
};

/// The way to the screens from anywhere: `Nav::Panel()->ChangePanel("InGamePanel")`.
class Nav : public KvxNavigation {
 public:
  // Each is the first of its kind in the scene, or empty when there is none.
  static Ref<PanelManager> Panel();
  static Ref<PopupManager> Popup();
  static Ref<OverlayManager> Overlay();

  /// The back button: closes a popup that can be closed and goes to the main menu. There, a second press
  /// within a second quits.
  static void HandleEscapeButton();
};

}  // namespace KorvaxNavigation

using KorvaxNavigation::Nav;
using KorvaxNavigation::OverlayManager;
using KorvaxNavigation::PanelManager;
using KorvaxNavigation::PopupManager;

}  // namespace gc
