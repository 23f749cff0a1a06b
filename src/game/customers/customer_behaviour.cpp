/*
 * Moves a customer about the shop with tweens and keeps the walking animation in step with them.
 * MoveTo is the basic walk, and LeaveShop builds on it to destroy the object at the exit. Until
 * the customer leaves, the head is turned to the camera every frame. OnCreate must have run before
 * a move or a reaction, as it finds the animation component they use.
 */
#include "game/customers/customer_behaviour.h"

#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "game/customers/customer_animation_behaviour.h"
#include "ui/screens/widgets/chat_bubble_element.h"

namespace gc {

GC_COMPONENT(CustomerBehaviour);

namespace {

constexpr float kTurnSeconds = 0.5f;
constexpr float kLeaveSeconds = 5;
constexpr float kVanishDelay = 0.1f;
constexpr float kPathSeconds = 10;
constexpr PathOptions kPath{.type = PathType::CatmullRom, .resolution = 10, .lookAhead = 0.01f};

}  // namespace

void CustomerBehaviour::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Add("sex", sex);
  fields.Add("photo", Photo);
  fields.Add("isVip", isVip);
  fields.Add("moveDuration", _moveDuration);
  fields.Require("chatBubbleElement", _chatBubbleElement);
  fields.Require("head", _head);
}

void CustomerBehaviour::SetData(std::shared_ptr<CustomerData> data) {
  // A null pointer leaves the earlier data in place.
  if (data) _data = std::move(data);
}

void CustomerBehaviour::MoveTo(Vec3 target, float duration, Action<> callback) {
  // The walk stays level: from height 0, a target of (3, 2, 5) becomes (3, 0, 5). The comparison
  // below therefore ignores height as well.
  target.y = Object().Position().y;
  // Already there, the callback runs before MoveTo returns, and no walking animation starts.
  if (Approximately(Object().Position(), target)) return callback();

  _animationBehaviour->ToggleMove(true);
  Tween::Move(this, target, duration).OnComplete(this, [this, callback] {
    _animationBehaviour->ToggleMove(false);
    callback();
  });
}

void CustomerBehaviour::LeaveShop(Vec3 exit) {
  StartLeaving();
  Tween::LookAt(this, exit, kTurnSeconds, LookAxes::YOnly);
  // The object is destroyed from the callback, so a customer who already stands at the exit goes
  // without a walk.
  MoveTo(exit, kLeaveSeconds, {this, [this] { Object().DestroyAfter(kVanishDelay); }});
}

void CustomerBehaviour::FollowPath(std::vector<Vec3> waypoints) {
  StartLeaving();
  _animationBehaviour->ToggleMove(true);
  Tween::Path(this, std::move(waypoints), kPathSeconds, kPath);
}

void CustomerBehaviour::PlayReactionAnimation(bool isHappy) {
  _animationBehaviour->ReactionAnimation(isHappy);
}

void CustomerBehaviour::ToggleChatBubble(bool active) { _chatBubbleElement->ToggleBubble(active); }

void CustomerBehaviour::ToggleChatBubble(bool active, const std::string& text) {
  _chatBubbleElement->SetBubbleText(text);
  ToggleChatBubble(active);
  _chatBubbleElement->SetEffectIcon();
}

void CustomerBehaviour::ToggleChatBubble(bool active, const std::string& text, Asset<Sprite> image) {
  _chatBubbleElement->SetBubbleText(text);
  ToggleChatBubble(active);
  _chatBubbleElement->SetIcon(std::move(image));
}

void CustomerBehaviour::OnCreate() {
  _animationBehaviour = Object().GetInChildren<CustomerAnimationBehaviour>();
  _camera = Camera::Main();
}

void CustomerBehaviour::OnLateUpdate() {
  if (!_leaving && _camera) _head->LookAt(_camera->Object().Position());
}

void CustomerBehaviour::StartLeaving() {
  // The flag keeps OnLateUpdate from turning the head back to the camera, which would overwrite
  // the tween below in each frame.
  _leaving = true;
  Tween::LocalRotate(_head, Quat(), kTurnSeconds);
}

}  // namespace gc
