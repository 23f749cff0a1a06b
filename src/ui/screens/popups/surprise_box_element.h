#pragma once

#include "engine/canvas/canvas_image.h"
#include "engine/canvas/label.h"
#include "engine/particles/particle_system.h"
#include "game/rewards/surprise_box_data.h"

namespace gc {

class Button;
class RewardedButtonBehaviour;

/// One chest of the popup. It reports that it was chosen; the popup decides whether it opens.
class SurpriseBoxElement : public Component {
 public:
  /// Real seconds from `OpenBox` until the prize shows.
  static constexpr float kRevealSeconds = 0.25f;

  /// With the box, its coins, and whether its own video has paid for it.
  Event<SurpriseBoxElement&, int, bool> BoxSelected;

  void Describe(Fields& fields) override;

  void Initialize(const SurpriseBoxData& data);
  void OnSurpriseBoxClicked() { BoxSelected.Raise(*this, _amount, false); }
  void OpenBox();
  /// Says no, unless it is open.
  void Shake();
  bool IsOpened() const { return _isOpened; }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnRewardedButtonClicked();
  void OnAdResulted(bool watched);
  void ShowPrize(bool shown);
  void StartIdleShake();

  Ref<CanvasImage> _backgroundImage;
  Asset<Sprite> _regularBgSprite;
  Asset<Sprite> _rewardedBgSprite;
  Ref<SceneObject> _chestImage;
  Ref<SceneObject> _moneyContainer;
  Ref<Label> _moneyAmountText;
  Ref<SceneObject> _adImage;
  Ref<ParticleSystem> _glowParticle;
  Ref<Button> _regularButton;
  Ref<RewardedButtonBehaviour> _rewardedButton;
  int _shakeWaitTime = 0;  ///< Seconds, so that the chests do not all rattle at once.

  int _amount = 0;
  bool _isOpened = false;
};

}  // namespace gc
