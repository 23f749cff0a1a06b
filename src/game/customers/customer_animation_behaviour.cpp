/*
 * Steers a customer's animator through named parameters and turns the figure as it walks.
 * Reactions and the phone set parameters when they are called for, while OnUpdate works out the
 * turn each frame from how far the object has moved. The animator's events come back through the
 * handler added in OnCreate, which raises PhoneShown when the phone's event fires.
 */
#include "game/customers/customer_animation_behaviour.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "foundations/extensions/list_extensions.h"

namespace gc {

GC_COMPONENT(CustomerAnimationBehaviour);

namespace {

constexpr std::string_view kSadAnimIndex = "sadAnimIndex";
constexpr std::string_view kSadAnim = "sadAnim";
constexpr std::string_view kHappyAnimIndex = "happyAnimIndex";
constexpr std::string_view kHappyAnim = "happyAnim";
constexpr std::string_view kIsWalking = "isWalking";
constexpr std::string_view kReset = "Reset";
constexpr std::string_view kShowPhone = "ShowPhone";  ///< A parameter, and a state too.
constexpr std::string_view kPhoneEvent = "ShowPhoneAnimationEventFired";

constexpr float kTurnSpeed = 360;  ///< Degrees a second.
constexpr float kWidestTurn = 70;  ///< Degrees; the head may still be facing the player.

}  // namespace

void CustomerAnimationBehaviour::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Require("animator", _animator);
  fields.Require("emojiSpawnTransform", _emojiSpawnTransform);
  fields.Add("sadAnimAmount", _sadAnimAmount);
  fields.Add("happyAnimAmount", _happyAnimAmount);
  fields.Require("happyEmojis", _happyEmojis);
  fields.Require("sadEmojis", _sadEmojis);
  fields.Require("phoneObject", _phoneObject);
}

void CustomerAnimationBehaviour::ToggleMove(bool toggle) {
  ResetReactions();
  _animator->SetBool(kIsWalking, toggle);
  _isWalking = toggle;
}

// The parameter stays set until PlayAnim clears it for the next reaction.
void CustomerAnimationBehaviour::ResetReactions() { _animator->SetBool(kReset, true); }

void CustomerAnimationBehaviour::ReactionAnimation(bool isHappy) {
  if (isHappy) {
    PlayAnim(kHappyAnimIndex, kHappyAnim, _happyAnimAmount);
  } else {
    PlayAnim(kSadAnimIndex, kSadAnim, _sadAnimAmount);
  }
}

void CustomerAnimationBehaviour::PlayAnim(std::string_view animInd, std::string_view animTrigger,
                                          int animAmount) {
  _animator->SetBool(kReset, false);
  // The index goes in before the trigger, so that the reaction starts with the variant drawn here:
  // 0, 1 or 2 for an amount of 3.
  _animator->SetInteger(animInd, Random::Range(0, animAmount));
  _animator->SetTrigger(animTrigger);

  if (_activeEmoji) _activeEmoji->DestroyNow();
  // A trigger other than kSadAnim gets a happy emoji.
  const Template<> emoji =
      ListExtensions::GetRandomElement(animTrigger == kSadAnim ? _sadEmojis : _happyEmojis);
  _activeEmoji = emoji.Instantiate({.parent = _emojiSpawnTransform});
}

void CustomerAnimationBehaviour::PlayPhoneAnimation() {
  ResetReactions();
  _phoneObject->SetActive(true);
  // The parameter stays true until StopPhoneAnimation clears it.
  _animator->SetBool(kShowPhone, true);
  _animator->Play(kShowPhone);
}

void CustomerAnimationBehaviour::StopPhoneAnimation() {
  _phoneObject->SetActive(false);
  _animator->SetBool(kShowPhone, false);
}

void CustomerAnimationBehaviour::ShowPhoneAnimationEventFired() { PhoneShown.Raise(_phoneObject); }

void CustomerAnimationBehaviour::OnCreate() {
  _phoneObject->SetActive(false);
  _lastPosition = Object().Position();
  _animator->EventFired.Add(this, [this](std::string_view name) {
    if (name == kPhoneEvent) ShowPhoneAnimationEventFired();
  });
}

void CustomerAnimationBehaviour::OnUpdate() {
  SceneObject& figure = _animator->Object();
  // Only the sideways part of the step matters below, so the step is brought into the frame of the
  // figure's parent, in which the local rotation is set.
  const Vec3 step = Inverse(figure.Parent()->Rotation()) * (Object().Position() - _lastPosition);
  // Kept up while standing too, or the first step of a walk would be measured from an old place.
  _lastPosition = Object().Position();

  const Vec3 direction = _isWalking ? Normalized(step) : kForward;
  // A step straight to the side has x = 1 and gives 70 degrees; a diagonal one, with x near 0.71,
  // gives about 50.
  const Quat heading = Euler(0, direction.x * kWidestTurn, 0);
  // The turn is spread over frames: at 60 frames a second it covers at most 6 degrees in each.
  figure.SetLocalRotation(RotateTowards(figure.LocalRotation(), heading, kTurnSpeed * Clock::Delta()));
}

}  // namespace gc
