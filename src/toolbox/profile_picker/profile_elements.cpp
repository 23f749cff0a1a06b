/*
 * Shows a player's name, flag and colour as supplied by `ProfilePickerController`. The name
 * element stays hidden until `OnGameStarted`, which may first draw a random profile. The colour
 * element draws again whenever it is enabled.
 */
#include "toolbox/profile_picker/profile_elements.h"

#include "toolbox/profile_picker/profile_picker_controller.h"

namespace gc::JXToolbox::Packages::InGameProfile {

GC_COMPONENT(InGameProfileElement);
GC_COMPONENT(InGameProfileColorElement);

void InGameProfileElement::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Add("name", _name);
  fields.Add("flag", _flag);
  fields.Add("flagOutline", _flagOutline);
  fields.Add("container", _container);
  fields.Add("randomizePlayerProfile", _randomizePlayerProfile);
}

void InGameProfileElement::SetName(std::string name) {
  if (_name) _name->SetText(std::move(name));
  RebuildLayout();
}

void InGameProfileElement::SetSprite(Asset<Sprite> sprite) {
  if (_flag) _flag->SetSprite(std::move(sprite));
}

void InGameProfileElement::RandomizePlayerProfile() {
  Object().SetRotation({});
  ProfilePickerController& picker = *ProfilePickerController::Instance();
  // Drawn once and used for both parts, so that the flag and the name agree.
  const Nationality nationality = picker.GetNationality();
  if (_flag) SetSprite(picker.GetFlag(nationality));
  if (_name) SetName(picker.GetName({nationality}));
}

void InGameProfileElement::OnGameStarted() {
  if (_randomizePlayerProfile) RandomizePlayerProfile();
  SetShown(true);
  // Needed even after `SetName`, which is skipped when the profile is not randomized and otherwise
  // ran before the parts were shown.
  RebuildLayout();
}

void InGameProfileElement::SetShown(bool isShown) {
  // The list includes this component, but not its object, which stays active.
  for (const Ref<Component>& part : std::initializer_list<Ref<Component>>{this, _name, _flag, _flagOutline}) {
    if (part) part->SetEnabled(isShown);
  }
}

void InGameProfileElement::RebuildLayout() {
  if (_container) _container->Arrange();
}

void InGameProfileColorElement::MaterialTarget::Describe(Fields& fields) {
  // Required because `OnEnable` uses the renderer without checking it.
  fields.Require("renderer", Renderer);
  fields.Add("materialIndex", MaterialIndex);
}

void InGameProfileColorElement::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Add("colorTargetElements", _colorTargetElements);
  fields.Add("rendererMaterialTargets", _rendererMaterialTargets);
}

void InGameProfileColorElement::OnEnable() {
  // One draw serves all targets, so they match each other and `GetColor`.
  _color = ProfilePickerController::Instance()->GetColor();
  for (const Ref<CanvasDrawable>& element : _colorTargetElements) element->SetColor(_color);
  for (const MaterialTarget& target : _rendererMaterialTargets) {
    target.Renderer->GetMaterial(target.MaterialIndex)->SetColor(_color);
  }
}

}  // namespace gc::JXToolbox::Packages::InGameProfile
