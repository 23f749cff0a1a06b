#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/render/material.h"
#include "engine/tween/tween.h"

namespace gc {

/// An animation that moves only while its holder steps it. `T` is a handle of what it shows itself on.
template <class T>
class ManualAnimator {
 public:
  virtual ~ManualAnimator() = default;
  virtual void Describe(Fields& fields);

  /// Goes on by the frame time. It must stay where it is for as long as `holder` lives.
  void Animate(const Component& holder);
  virtual void Play(float current) = 0;
  virtual void Reset() { _current = 0; }

  /// Raised at every step, with the progress from 0 to 1.
  Event<float> Animated;
  /// Raised when the progress reaches 1, and at every step after that.
  Event<> Completed;

  T Animator;
  float AnimationDuration = 1;  ///< Seconds of steps from 0 to 1.
  bool AutoComplete = false;    ///< Once in its life, the progress runs from the threshold to 1 by itself.
  float AutoCompleteThreshold = 0;
  float AutoCompleteSpeed = 1;  ///< Progress a second.

 private:
  void StartAutoComplete(const Component& holder);

  float _current = 0;
  std::optional<Tween> _autoCompleteTween;
};

/// Scrubs a state of an animator whose speed is 0.
class ManualAnimationAnimator : public ManualAnimator<Ref<gc::Animator>> {
 public:
  void Describe(Fields& fields) override;
  void Play(float current) override { Animator->Play(AnimationKey, 0, current); }
  /// Shows the start, but keeps the progress.
  void Reset() override { Play(0); }

  std::string AnimationKey;  ///< The state's name.
};

/// Writes the progress into a float of a material.
class ManualMaterialAnimator : public ManualAnimator<Asset<Material>> {
 public:
  void Describe(Fields& fields) override;
  void Play(float current) override { Animator->SetFloat(PropertyName, current); }
  void Reset() override;

  std::string PropertyName = "_Timeposition";
};

}  // namespace gc
