#pragma once

#include "ui/navigation/panel_view.h"
#include "ui/screens/effects/moving_crystal_animator.h"
#include "ui/screens/panels/multiply_element.h"
#include "ui/screens/screen_params.h"
#include "ui/screens/widgets/money_indicator.h"

namespace gc {

/// The end of a level. A win offers to multiply the pay and then flies it to the counter; a loss waits for a
/// tap.
class GameOverPanel : public PanelView {
 public:
  void Describe(Fields& fields) override;

  /// Needs `GameOverPanelParams`.
  void Open(const std::shared_ptr<PanelParams>& params) override;
  void Close() override;

  /// Pays and saves what the multiplier adds, and claims.
  void OnScoreMultiplied(float multiplier);
  void OnClaimButtonClicked();

 protected:
  void OnCreate() override { _claimButton->Clicked.Add(this, &GameOverPanel::OnClaimButtonClicked); }
  void OnUpdate() override { _earnedMoney.Show(*_earnedMoneyView); }

 private:
  void InitializeElements();
  void CollectCoins();
  void FinishAfter(float seconds);

  Ref<SceneObject> _successContainer;
  Ref<SceneObject> _defeatContainer;
  Ref<Label> _earnedMoneyView;
  Ref<SceneObject> _collectStartTransform;
  Ref<SceneObject> _collectTargetTransform;
  Ref<SceneObject> _screenBlocker;
  Ref<MoneyIndicator> _moneyIndicator;
  Ref<MovingCrystalAnimator> _moneyCollectAnimator;
  Ref<MultiplyElement> _multiplyElement;
  Ref<Button> _claimButton;  ///< Of a lost level; a won one is claimed through the gauge.

  GlidingSum _earnedMoney;
  std::shared_ptr<GameOverPanelParams> _params;
};

}  // namespace gc
