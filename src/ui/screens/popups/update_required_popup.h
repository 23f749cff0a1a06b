#pragma once

#include "ui/navigation/popup_view.h"

namespace gc {
namespace KorvaxTemplates {

/// Sends the player to the store. It never closes, and keeps the game's input off.
class UpdateRequiredPopup : public PopupView {
 public:
  void Describe(Fields& fields) override;

  void OnOkButtonClicked();

 protected:
  void OnCreate() override { _okButton->Clicked.Add(this, &UpdateRequiredPopup::OnOkButtonClicked); }
  void OnUpdate() override;

 private:
  Ref<Button> _okButton;
};

namespace CommonUiController {

/// Before the first scene loads: has the popup shown when the tracker asks for an update.
void Initialize();
/// Puts the popup before every other that is waiting.
void OnUpdateRequired();

}  // namespace CommonUiController
}  // namespace KorvaxTemplates

namespace CommonUiController = KorvaxTemplates::CommonUiController;

}  // namespace gc
