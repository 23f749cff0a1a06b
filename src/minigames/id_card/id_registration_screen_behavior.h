#pragma once

#include <string>

#include "engine/canvas/canvas_image.h"
#include "engine/canvas/text_field.h"

namespace gc {

/// The form on the counter: a photo, and two fields of which one takes the letters.
class IdRegistrationScreenBehavior : public Component {
 public:
  void Describe(Fields& fields) override;

  void ClearForNewCustomer();
  void InitializeCustomerInfo(Asset<Sprite> picture) const { _profilePicture->SetSprite(std::move(picture)); }

  void CharRegistered(char letter) const { _activeInputField->SetText(CurrentInputFieldText() + letter); }
  void EraseLastChar() const;
  const std::string& CurrentInputFieldText() const { return _activeInputField->Text(); }

  /// On to the surname.
  void SetNextInputField() { SetActiveInputField(_surnameInputField); }
  void SetActiveInputField(Ref<TextField> field);

  Event<> WordCompleted;  ///< For scene use; the job judges the words itself.

 private:
  Ref<TextField> _nameInputField;
  Ref<TextField> _surnameInputField;
  Ref<CanvasImage> _profilePicture;
  Asset<Sprite> _profilePictureMask;  ///< Stands in for the photo between customers.

  Ref<TextField> _activeInputField;
};

}  // namespace gc
