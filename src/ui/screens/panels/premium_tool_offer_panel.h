#pragma once

#include "ui/navigation/panel_view.h"
#include "ui/screens/screen_params.h"

namespace gc {

class Button;
class RewardedButtonBehaviour;

/// Offers a premium tool for a video. Taken or declined, it changes to the in-game panel.
class PremiumToolOfferPanel : public PanelView {
 public:
  void Describe(Fields& fields) override;

  /// Needs `PremiumToolOfferPanelParams`.
  void Open(const std::shared_ptr<PanelParams>& params) override;

  /// Shows or hides the preview.
  void ToggleView(bool isOpen) { premiumModelViewGroup->SetActive(isOpen); }
  void OnTakeButtonClicked();
  void OnLoseButtonClicked();

 protected:
  void OnCreate() override;

 private:
  void PlacePreview();
  void OnAdResulted(bool watched);
  void CloseOffer();

  Ref<Button> takeButton;
  Ref<Button> loseItButton;
  Ref<RewardedButtonBehaviour> rewardedButton;
  Ref<SceneObject> premiumModelViewGroup;
  Ref<SceneObject> modelArea;  ///< Holds the preview's model and nothing else.
  PremiumToolID _toolId = PremiumToolID::Scissor;
};

}  // namespace gc
