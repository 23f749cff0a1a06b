#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/template.h"

namespace gc {

class Animator;

/// Drives a customer's figure: walking, reactions with their emojis, and the phone.
class CustomerAnimationBehaviour : public Component {
 public:
  void Describe(Fields& fields) override;

  void ToggleMove(bool toggle);
  /// Cuts a reaction short.
  void ResetReactions();
  void ReactionAnimation(bool isHappy);
  /// Plays a random one of `animAmount` variants, and replaces the last emoji with a new one.
  void PlayAnim(std::string_view animInd, std::string_view animTrigger, int animAmount);

  void PlayPhoneAnimation();
  void StopPhoneAnimation();
  /// Called by the phone clip's event of this name.
  void ShowPhoneAnimationEventFired();

  /// The phone is up and at rest.
  Event<Ref<SceneObject>> PhoneShown;

 protected:
  void OnCreate() override;
  /// Turns the figure towards where it walks, so that it does not slide sideways.
  void OnUpdate() override;

 private:
  Ref<Animator> _animator;
  Ref<SceneObject> _emojiSpawnTransform;
  int _sadAnimAmount = 3;
  int _happyAnimAmount = 2;
  std::vector<Template<>> _happyEmojis;
  std::vector<Template<>> _sadEmojis;
  Ref<SceneObject> _phoneObject;

  Ref<SceneObject> _activeEmoji;
  bool _isWalking = false;
  Vec3 _lastPosition;
};

}  // namespace gc
