#include "ui/navigation/blacken_manager.h"

#include "ui/navigation/nav.h"

namespace gc::KorvaxNavigation {
namespace {

std::string OpeningOrActive(const std::string& opening, const ContentManagerBase& manager) {
  return opening.empty() && manager.ActiveView() ? manager.ActiveView()->ContentType() : opening;
}

void MakeFirstChild(SceneObject& object, Ref<SceneObject> parent) {
  object.SetParent(parent);
  object.SetSiblingIndex(0);
}

}  // namespace

GC_COMPONENT(BlackenManager);

void BlackenManager::NonBlockedObjectInfo::Describe(Fields& fields) {
  fields.Require("object", Object);
  fields.Add("contentTypes", ContentTypes);
}

void BlackenManager::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Require("popupRoot", _popupRoot);
  fields.Require("overlayRoot", _overlayRoot);
  fields.Require("backgroundObject", _backgroundObject);
  fields.Add("nonBlockedObjects", _nonBlockedObjects);
}

void BlackenManager::OnCreate() {
  for (NonBlockedObjectInfo& entry : _nonBlockedObjects) entry.OriginalParent = entry.Object->Parent();

  Nav::Overlay()->Opening.Add(this, &BlackenManager::OverlayOnOpening);
  Nav::Overlay()->Closed.Add(this, &BlackenManager::OverlayOnClosed);
  Nav::Popup()->Opening.Add(this, &BlackenManager::PopupOnOpening);
  Nav::Popup()->Closed.Add(this, &BlackenManager::PopupOnClosed);
  Nav::Popup()->AllPopupsClosed.Add(this, &BlackenManager::PopupOnAllPopupsClosed);
}

void BlackenManager::OverlayOnOpening(const std::string& contentType) {
  ShowBehind(_overlayRoot);
  HandleElementElevation({.Overlay = contentType});
}

void BlackenManager::OverlayOnClosed(const std::string& /*contentType*/) {
  HandleElementElevation({});
  if (Nav::Popup()->ActiveView()) {
    ShowBehind(_popupRoot);
  } else {
    _backgroundObject->SetActive(false);
  }
}

void BlackenManager::PopupOnOpening(const std::string& contentType) {
  if (!Nav::Overlay()->ActiveView()) ShowBehind(_popupRoot);
  HandleElementElevation({.Popup = contentType});
}

void BlackenManager::PopupOnClosed(const std::string& /*contentType*/) { HandleElementElevation({}); }

void BlackenManager::PopupOnAllPopupsClosed() {
  if (!Nav::Overlay()->ActiveView()) _backgroundObject->SetActive(false);
}

void BlackenManager::ShowBehind(Ref<SceneObject> layer) {
  _backgroundObject->SetActive(true);
  MakeFirstChild(*_backgroundObject, layer);
}

/// Lifts the first entry that lists the topmost screen and puts back those before it. Those after it stay as
/// they are.
void BlackenManager::HandleElementElevation(const ViewState& activatingViews) {
  const std::string overlay = OpeningOrActive(activatingViews.Overlay, *Nav::Overlay());
  const std::string topmost =
      overlay.empty() ? OpeningOrActive(activatingViews.Popup, *Nav::Popup()) : overlay;

  for (const NonBlockedObjectInfo& entry : _nonBlockedObjects) {
    if (std::ranges::find(entry.ContentTypes, topmost) != entry.ContentTypes.end()) {
      entry.Object->SetParent(_backgroundObject);
      return;
    }
    MakeFirstChild(*entry.Object, entry.OriginalParent);
  }
}

}  // namespace gc::KorvaxNavigation
