/*
 * Shows the waiting customer's name, age and photo, and between customers the picture that content
 * gave. OnCreate publishes the instance, so it must have run before another class uses it.
 */
#include "minigames/age_check/age_control_screen_controller.h"

#include "engine/tween/tween.h"

namespace gc {

GC_COMPONENT(AgeControlScreenController);

void AgeControlScreenController::Describe(Fields& fields) {
  fields.Require("customerName", _customerName);
  fields.Require("customerAge", _customerAge);
  fields.Require("image", _image);
}

void AgeControlScreenController::OnCreate() {
  _instance = this;
  // Kept before the first photo replaces it.
  _background = _image->GetSprite();
  Tween::Scale(_customerAge->Object(), 0.9f, 0.5f).SetLoops(Tween::kForever, LoopType::Yoyo);
}

void AgeControlScreenController::UpdateScreen(const std::string& name, const std::string& /*surname*/,
                                              const std::string& age, Asset<Sprite> photo) const {
  _customerName->SetText(name);
  _customerAge->SetText(age);
  _image->SetSprite(std::move(photo));
}

}  // namespace gc
