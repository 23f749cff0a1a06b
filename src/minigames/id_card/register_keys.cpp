/*
 * Gives the desk's keys their press movement, lettering and puff. A letter key only reports its
 * press, and its listener decides whether to call Pop, which hides it; the delete key runs its
 * action itself and stays.
 */
#include "minigames/id_card/register_keys.h"

#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"

namespace gc {
namespace {

constexpr float kCapTravel = 0.025f;
constexpr float kCapSeconds = 0.1f;
constexpr float kPuffHeight = 0.15f;
constexpr float kPuffScale = 0.15f;
constexpr float kPuffSeconds = 1.5f;

}  // namespace

GC_COMPONENT(RegisterButtonBehaviour);
GC_COMPONENT(RegisterDeleteButton);
GC_COMPONENT(RegisterButtonParticleBehaviour);

void RegisterKey::Describe(Fields& fields) { fields.Require("button", _button); }

void RegisterKey::Animate() {
  // A press during the movement starts no second pair of tweens on the same cap.
  if (std::exchange(_isAnimating, true)) return;

  Tween::LocalMoveY(_button, -kCapTravel, kCapSeconds).OnComplete(this, [this] {
    // The cap ends at local height 0, so that is where the prefab should hold it.
    Tween::LocalMoveY(_button, 0, kCapSeconds).OnComplete(this, [this] { _isAnimating = false; });
  });
}

void RegisterButtonBehaviour::Describe(Fields& fields) {
  RegisterKey::Describe(fields);
  fields.Require("buttonText", _buttonText);
  fields.Require("particle", _particle);
  fields.Require("particleSpawnTransform", _particleSpawnTransform);
}

void RegisterButtonBehaviour::Initialize(char letter, Color color) {
  _buttonChar = letter;
  _buttonText->SetText(std::string(1, letter));
  _button->Get<MeshRenderer>()->GetMaterial()->SetColor(color);
}

void RegisterButtonBehaviour::Pop() {
  Animate();
  const Vec3 above = _particleSpawnTransform->Position() + kUp * kPuffHeight;
  // Hung on the key's parent, since a child of the key would be hidden along with it on the next
  // line.
  _particle.Instantiate({.parent = Object().Parent(), .position = above})->SetLocalScale(kPuffScale);
  ToggleSelf(false);
}

void RegisterDeleteButton::OnColliderPressed() {
  _onClickAction();
  Animate();
}

void RegisterButtonParticleBehaviour::OnEnable() { Object().DestroyAfter(kPuffSeconds); }

}  // namespace gc
