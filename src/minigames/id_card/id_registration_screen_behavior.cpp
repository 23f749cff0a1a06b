/*
 * Edits the registration form's two text fields, one of which is active at a time. Erasing goes to
 * the active field, and clearing the form makes the name field active again.
 */
#include "minigames/id_card/id_registration_screen_behavior.h"

namespace gc {

GC_COMPONENT(IdRegistrationScreenBehavior);

void IdRegistrationScreenBehavior::Describe(Fields& fields) {
  fields.Require("nameInputField", _nameInputField);
  fields.Require("surnameInputField", _surnameInputField);
  fields.Require("profilePicture", _profilePicture);
  fields.Require("profilePictureMask", _profilePictureMask);
}

void IdRegistrationScreenBehavior::ClearForNewCustomer() {
  _nameInputField->SetText("");
  _surnameInputField->SetText("");
  SetActiveInputField(_nameInputField);
  _profilePicture->SetSprite(_profilePictureMask);
}

void IdRegistrationScreenBehavior::EraseLastChar() const {
  const std::string& text = CurrentInputFieldText();
  if (!text.empty()) _activeInputField->SetText(text.substr(0, text.size() - 1));
}

void IdRegistrationScreenBehavior::SetActiveInputField(Ref<TextField> field) {
  // There is no active field before the first call. Taking the focus away first also leaves it on
  // when the same field is chosen again.
  if (_activeInputField) _activeInputField->SetFocused(false);
  _activeInputField = field;
  field->SetFocused(true);
}

}  // namespace gc
