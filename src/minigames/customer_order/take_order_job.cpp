/*
 * Joins the customer's visit to the order screen. Activate finds the screen and subscribes to its
 * picks before the base class lets the customers in. Once a customer is served, StartOrder raises
 * the event from which the screen fills its menus, and then asks for the hint. The screen judges
 * the picks and ends the job through CompleteJob.
 */
#include "minigames/customer_order/take_order_job.h"

#include "foundations/extensions/rich_text_extensions.h"
#include "minigames/customer_order/weed_order_screen_behaviour.h"
#include "minigames/customer_order/weed_order_screen_ui_controller.h"

namespace gc {
namespace {

void LogButton(std::string_view name, Vec3 at, std::string_view color) {
  const auto line = fmt::format("{} button position : ({:.2f}, {:.2f}, {:.2f})", name, at.x, at.y, at.z);
  Log::Info("{}", RichTextExtensions::Color(line, color));
}

}  // namespace

GC_COMPONENT(TakeOrderJob);

void TakeOrderJob::Describe(Fields& fields) {
  OrderJobBase::Describe(fields);
  fields.Add("weedOrderScreenBehaviour", _weedOrderScreenBehaviour);
}

void TakeOrderJob::Activate() {
  // Inactive objects are searched too, since the screen may be switched off at this point.
  if (!_weedOrderScreenBehaviour) {
    _weedOrderScreenBehaviour = Object().GetInChildren<WeedOrderScreenBehaviour>(Search::IncludeInactive);
  }
  // A weed pick moves the hint on to the amount button, the second position in GetTutorialData,
  // and an amount pick ends it.
  _weedOrderScreenBehaviour->WeedOrderSelected.Add(this, [this](WeedPtr) { NextHintStep(); });
  _weedOrderScreenBehaviour->AmountOrderSelected.Add(this, [this](int) { EndHint(); });
  OrderJobBase::Activate();
}

std::optional<TutorialData> TakeOrderJob::GetTutorialData() const {
  const auto menus = _weedOrderScreenBehaviour->GetWeedOrderScreenUiController();
  // There is no hint before the menus are filled. One check does for both buttons, because the
  // screen fills the amount menu right after the weed menu.
  if (!menus->WeedButton()) return std::nullopt;

  const Vec3 weed = menus->WeedButton()->Position();
  const Vec3 amount = menus->AmountButton()->Position();
  LogButton("weed", weed, "yellow");
  LogButton("amount", amount, "green");
  return TutorialData{.TutorialText = "Tap To Choose",
                      .TutorialSpritePositions = {weed, amount},
                      .Animation = TutorialHandAnimation::Tap,
                      .TextPosition = -770,
                      .HasPositionOffset = true};
}

void TakeOrderJob::CompleteJob(bool success) {
  StartInterstitialAfterJob();
  Complete(success);
}

void TakeOrderJob::ShowRequest(CustomerBehaviour& customer) {
  // The cast gives null for a customer whose data is not a weed order, and no bubble is shown.
  if (const auto order = std::dynamic_pointer_cast<WeedCustomerData>(customer.Data())) {
    customer.ToggleChatBubble(true, fmt::format("I want to buy {}.", order->Need->weedTagName),
                              order->Need->icon);
  }
}

void TakeOrderJob::StartOrder(CustomerBehaviour& customer) {
  // Has to come before the hint: its listener picks the buttons whose positions the hint needs.
  StartTakeOrder.Raise(_levelData, customer);
  ActivateTutorial.Raise();
}

}  // namespace gc
