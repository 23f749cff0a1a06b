#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace gc::KorvaxNavigation {

/// Keeps one dimming background just behind the topmost popup or overlay, and hides it when there is none.
class BlackenManager : public Component {
 public:
  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  /// An object that stays above the dimming while one of the listed screens shows.
  struct NonBlockedObjectInfo {
    void Describe(Fields& fields);

    Ref<SceneObject> Object;
    Ref<SceneObject> OriginalParent;
    std::vector<std::string> ContentTypes;
  };

  /// Content types; empty for none.
  struct ViewState {
    std::string Popup;
    std::string Overlay;
  };

  void OverlayOnOpening(const std::string& contentType);
  void OverlayOnClosed(const std::string& contentType);
  void PopupOnOpening(const std::string& contentType);
  void PopupOnClosed(const std::string& contentType);
  void PopupOnAllPopupsClosed();

  void ShowBehind(Ref<SceneObject> layer);
  void HandleElementElevation(const ViewState& activatingViews);

  Ref<SceneObject> _popupRoot;
  Ref<SceneObject> _overlayRoot;
  Ref<SceneObject> _backgroundObject;
  std::vector<NonBlockedObjectInfo> _nonBlockedObjects;
};

}  // namespace gc::KorvaxNavigation
