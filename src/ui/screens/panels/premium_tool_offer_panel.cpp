/*
 * Shows a turning preview of one tool and unlocks the tool for a watched video. Open takes the
 * tool's id from the params and puts its model into modelArea. Taking leads through the video to
 * OnAdResulted, declining goes straight on, and both end in CloseOffer, which clears the model and
 * changes the panel. An unwatched video leaves the offer open.
 */
#include "ui/screens/panels/premium_tool_offer_panel.h"

#include "engine/scene/scene.h"
#include "game/rewards/premium_tool.h"
#include "ui/navigation/nav.h"
#include "ui/screens/overlays/no_internet_overlay.h"
#include "ui/screens/panels/premium_tool_model_behaviour.h"
#include "ui/screens/widgets/rewarded_button_behaviour.h"

namespace gc {

GC_COMPONENT(PremiumToolOfferPanel);

void PremiumToolOfferPanel::Describe(Fields& fields) {
  PanelView::Describe(fields);
  fields.Require("takeButton", takeButton);
  fields.Require("loseItButton", loseItButton);
  fields.Require("rewardedButton", rewardedButton);
  fields.Require("premiumModelViewGroup", premiumModelViewGroup);
  fields.Require("modelArea", modelArea);
}

void PremiumToolOfferPanel::OnCreate() {
  takeButton->Clicked.Add(this, &PremiumToolOfferPanel::OnTakeButtonClicked);
  loseItButton->Clicked.Add(this, &PremiumToolOfferPanel::OnLoseButtonClicked);
}

void PremiumToolOfferPanel::Open(const std::shared_ptr<PanelParams>& params) {
  // A cast to a reference throws std::bad_cast for params of another type, and this happens before
  // the panel opens.
  _toolId = dynamic_cast<const PremiumToolOfferPanelParams&>(*params).PremiumToolID;
  PanelView::Open(params);
  loseItButton->SetInteractable(true);
  ToggleView(true);
  PlacePreview();
}

void PremiumToolOfferPanel::PlacePreview() {
  // The path is built from the enum's name, so the preview asset must bear the same name as its
  // PremiumToolID.
  const auto preview =
      Template<PremiumToolModelBehaviour>::Load(fmt::format("3DUIModel/{}", EnumName(_toolId)));
  const Ref<PremiumToolModelBehaviour> model = preview.Instantiate({.parent = modelArea});
  // Lowers the model until its display point lies level with the area's centre. With the root at 2
  // and the point at 3.5 the height is 1.5, so the root goes 1.5 below the area.
  const float height = model->displayPosition->Position().y - model->Object().Position().y;
  model->Object().SetPosition(modelArea->Position() - kUp * height);
}

void PremiumToolOfferPanel::OnTakeButtonClicked() {
  Log::Info("OnTakeButtonClicked");
  if (NoInternetOverlay::OpenIfOffline()) return;
  rewardedButton->StartRewarded({this, &PremiumToolOfferPanel::OnAdResulted});
}

void PremiumToolOfferPanel::OnAdResulted(bool watched) {
  Log::Info("OnAdResulted");
  // After a watched video the offer can no longer be declined; Open enables the button again.
  loseItButton->SetInteractable(!watched);
  if (!watched) return;

  Log::Info("OnAdWatched");
  Scene::Find<PremiumToolController>()->UnlockPremiumTool(_toolId);
  Log::Info("OnAdFinished");
  CloseOffer();
}

void PremiumToolOfferPanel::OnLoseButtonClicked() {
  Log::Info("OnLoseButtonClicked");
  CloseOffer();
}

void PremiumToolOfferPanel::CloseOffer() {
  ToggleView(false);
  // Each Open adds a model, so one left here would show together with the next.
  for (const Ref<SceneObject>& model : modelArea->Children()) model->Destroy();
  Nav::Panel()->ChangePanel(ContentTypes::InGamePanel);
  Content::UnloadUnused();
}

}  // namespace gc
