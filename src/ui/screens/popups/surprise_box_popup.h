#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "ui/navigation/popup_view.h"
#include "ui/screens/effects/moving_crystal_animator.h"
#include "ui/screens/screen_params.h"

namespace gc {

class MoneyIndicator;
class ParticleSystem;
class RewardedButtonBehaviour;
class SurpriseBoxElement;
class SurpriseBoxKeysElement;

/// A grid of chests. Three keys open three of them, and a video gives three keys more, once.
///
/// A prize is paid when its first coin lands, also after the popup has closed. The prizes are saved together
/// with the spent keys, once it has closed and all are paid.
class SurpriseBoxPopup : public PopupView {
 public:
  /// A chest's prize has been added to the player's money.
  static inline StaticEvent<> RewardClaimed;

  void Describe(Fields& fields) override;

  /// Needs `SurpriseBoxPopupParams`.
  void Open(const std::shared_ptr<PopupParams>& params) override;
  void Close() override;

  void OnRewardedButtonClick();
  void OnNoThanksButtonClicked();
  /// Empty for a box that is not one of this popup's.
  Ref<SurpriseBoxElement> GetBoxElement(Ref<SurpriseBoxElement> box) const;

 protected:
  void OnCreate() override;

 private:
  void ShowKeys();
  void OnBoxSelected(SurpriseBoxElement& box, int amount, bool isRewarded);
  void SpendStoredKey();
  void Puff(const SceneObject& box);
  void FlyCoins(const SceneObject& box, int amount);
  void Pay(int amount);
  void SaveWhenSettled() const;
  Routine OfferRewarded();
  Routine CloseAfterLastBox();
  void OnAdResulted(bool watched);

  std::vector<Ref<SurpriseBoxElement>> _surpriseBoxes;
  Ref<SurpriseBoxKeysElement> _keys;
  Ref<RewardedButtonBehaviour> _rewardedVideoButton;
  Ref<Button> _noThanksButton;
  Ref<SceneObject> _noThanksButtonContainer;
  Ref<MoneyIndicator> _currencyElement;
  Template<ParticleSystem> _puffParticle;
  Template<MovingCrystalAnimator> _movingCrystal;
  float _noThanksWaitTime = 1;  ///< Real seconds.

  std::shared_ptr<SurpriseBoxPopupParams> _params;  ///< Null from the moment that it begins to close.
  int _remainingKey = 0;
  int _unpaidPrizes = 0;
  bool _watchedRewarded = false;
};

}  // namespace gc
