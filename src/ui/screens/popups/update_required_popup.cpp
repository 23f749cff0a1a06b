/*
 * Turns the tracker's request for an update into a popup whose button opens the store page.
 * `Initialize` has to run before the request is raised, as it adds the listener that registers the
 * popup.
 */
#include "ui/screens/popups/update_required_popup.h"

#include "game/input/input_controller.h"
#include "services/tracker/kvx_gm.h"
#include "services/tracker/kvx_gm_controller_base.h"
#include "ui/navigation/nav.h"

namespace gc::KorvaxTemplates {

GC_COMPONENT(UpdateRequiredPopup);

void UpdateRequiredPopup::Describe(Fields& fields) {
  PopupView::Describe(fields);
  fields.Require("okButton", _okButton);
}

void UpdateRequiredPopup::OnOkButtonClicked() { KvxGm::OpenStorePage(); }

// Repeated at every update, so input that other code switches on is switched off again.
void UpdateRequiredPopup::OnUpdate() { InputController::Instance()->ToggleInput(false); }

void CommonUiController::Initialize() { KvxGmControllerBase::UpdateRequired.Add(&OnUpdateRequired); }

void CommonUiController::OnUpdateRequired() {
  Nav::Popup()->Register(CommonContentTypes::UpdateRequiredPopup, NavigationType::Stack);
}

}  // namespace gc::KorvaxTemplates
