/*
 * Turns drags into pairs and pairs into progress. A press picks an idle item by raycast, moves
 * shift the hold point it follows, and a release lets the item decide whether to call back into
 * PutOnSide. There it takes a slot or is thrown back, and a second item of the same type starts a
 * chain of tweens and delays: collect, swallow, sink, switch off. The collecting flag blocks
 * presses throughout that chain, and the job completes when no item is left active.
 */
#include "minigames/match/tidy_around_job.h"

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "game/input/input_controller.h"
#include "services/adapters/kvx_vibration_controller.h"

namespace gc {
namespace {

using State = SelectibleItemBehaviour::State;

constexpr float kHoldReach = 14;
constexpr float kPickReach = 50;
/// In shares of the screen: an item that is dragged out of this is dropped.
constexpr Rect kDragArea{{0.05f, 0.2f}, {0.95f, kInfinity}};
// Both slot slides take this long and the left one starts first, so the left item has turned Idle
// before Collect marks it Finished. With unequal times that late Idle could overwrite Finished.
constexpr float kSlotSeconds = 0.3f;
constexpr float kCollectSeconds = 0.2f;
constexpr float kBeat = 0.1f;
constexpr float kCoverSlide = 0.35f;
constexpr float kThrowForce = 350;
constexpr float kThrowSeconds = 0.7f;

bool InDragArea() { return kDragArea.Contains(Pointer::Position() / Screen::Size()); }

}  // namespace

GC_COMPONENT(TidyAroundJob);

void TidyAroundJob::Describe(Fields& fields) {
  JobBehaviour::Describe(fields);
  fields.Require("matchBox", MatchBox);
  fields.Add("tutorialText", _tutorialText);
}

void TidyAroundJob::Activate() {
  JobBehaviour::Activate();
  _allItems = Scene::FindAll<SelectibleItemBehaviour>();
  RegisterInputs();
  // Must precede the event, because until then GetTutorialData returns an empty optional.
  FillTutorialData();
  ActivateTutorial.Raise();
}

void TidyAroundJob::Complete(bool success) {
  UnregisterInputs();
  JobBehaviour::Complete(success);
}

void TidyAroundJob::FillTutorialData() {
  _tutorialData = {.TutorialText = "Drag to Match",
                   .TutorialSpritePositions = {Vec3()},
                   .Animation = TutorialHandAnimation::Tap,
                   .TextPosition = -600};
}

void TidyAroundJob::SwapToPremiumTool(const Template<>& objectToSwap) {
  // Read before the old box is replaced, so that the new one takes over its size.
  const Vec3 scale = MatchBox->Object().LocalScale();
  MatchBox = ReplaceProp(MatchBox->Object(), objectToSwap)->Get<MatchBoxBehaviour>();
  MatchBox->Object().SetLocalScale(scale);
  SetEmpty();
}

void TidyAroundJob::RegisterInputs() {
  InputController::Take(this, {.pressed = {this, &TidyAroundJob::PressPerformed},
                               .moved = {this, &TidyAroundJob::MovePerformed},
                               .released = {this, &TidyAroundJob::PressCanceled},
                               .releasesWhenCutOff = true});
}

void TidyAroundJob::UnregisterInputs() { InputController::Release(this); }

void TidyAroundJob::PressPerformed() {
  // From the moment a pair is complete, presses are ignored for about 0.9 s: 0.3 to the slot, 0.2
  // to the middle, then 0.1, 0.2 and 0.1 in Swallow.
  if (_isCollecting) return;
  EndHint();
  if (_tutorialText) _tutorialText->SetActive(false);
  if (_currentItem) return;

  AimHoldPoint();
  const auto hit = Physics::Raycast(PointerRay(), kPickReach, LayerMask::Of("DragObject"));
  const Ref<SelectibleItemBehaviour> item = hit ? hit->Object().Get<SelectibleItemBehaviour>() : nullptr;
  if (!item || item->state != State::Idle) return;

  // Taking the waiting item out of its slot frees the box. The right slot is empty here, since
  // filling it sets _isCollecting.
  if (item == Sides.left) SetEmpty();
  _currentItem = item;
  _hasEnteredDragArea = InDragArea();
  item->ToggleToMove();
  KvxVibrationController::Vibrate(VibrationIntensity::Normal);
}

void TidyAroundJob::MovePerformed() {
  if (!_currentItem) return;

  // On a tall screen the tray's near corners lie in the margin, and what lies there can only be taken there:
  // only a drag that leaves the area drops the item.
  if (!InDragArea()) {
    if (_hasEnteredDragArea) PressCanceled();
    return;
  }
  _hasEnteredDragArea = true;
  if (AimHoldPoint()) _currentItem->HandleMoveToTopPoint();
}

void TidyAroundJob::PressCanceled() {
  // After a drag has left the area the item is already gone, so the finger's real lift finds
  // nothing to release.
  if (_currentItem) std::exchange(_currentItem, nullptr)->Release();
}

bool TidyAroundJob::AimHoldPoint() {
  const auto hit = Physics::Raycast(PointerRay(), kHoldReach, LayerMask::Of("DragReference"));
  // On a miss the last point is kept, and MovePerformed leaves the item where it is.
  if (hit) ItemHoldPoint = hit->point;
  return hit.has_value();
}

Vec3 TidyAroundJob::FinalPosition(Vec3 position, const SelectibleItemBehaviour& item) {
  // A jar for a slot at height 1 is placed at 1.4 and a Pipe3 at 1.1, while a joint stays at 1.
  switch (item.Type) {
    case SelectibleItemType::Bong:
    case SelectibleItemType::Bong2:
    case SelectibleItemType::Bong3:
    case SelectibleItemType::Jar: return position + kUp * 0.4f;
    case SelectibleItemType::Pipe3: return position + kUp * 0.1f;
    default: return position;
  }
}

void TidyAroundJob::PutOnSide(SelectibleItemBehaviour& item) {
  // With a jar waiting on the left, a joint is thrown back and another jar goes to the right. An
  // empty box accepts any type on the left.
  if (Sides.left && (Sides.right || Sides.left->Type != item.Type)) {
    StartRoutine(ThrowBack(item));
    return;
  }

  const Ref<SceneObject> slot = Sides.left ? MatchBox->RightMatchPoint : MatchBox->LeftMatchPoint;
  Tween::Rotate(item.Object(), Quat(), kSlotSeconds);
  const Tween arrival = Tween::Move(item.Object(), FinalPosition(slot->Position(), item), kSlotSeconds);
  if (Sides.left) {
    // Set before the slide, not on arrival, so that the waiting left item cannot be picked up
    // while its partner is on the way.
    _isCollecting = true;
    Sides.right = item;
    arrival.OnComplete(this, &TidyAroundJob::Collect);
  } else {
    Sides.left = item;
    item.Get<Collider>()->SetTrigger(true);
    // Idle lets the player take it out again. Its body stays kinematic, which keeps the item's
    // physics step from treating the slot as a resting place.
    arrival.OnComplete(&item, [&item] { item.state = State::Idle; });
  }
  KvxVibrationController::Vibrate(VibrationIntensity::Normal);
}

Routine TidyAroundJob::ThrowBack(Ref<SelectibleItemBehaviour> item) {
  const Ref<RigidBody> body = item->Get<RigidBody>();
  item->Get<Collider>()->SetEnabled(true);
  item->Get<Collider>()->SetTrigger(false);  // One that has been in a slot would fall through the table.
  // ToggleToLocked makes the body kinematic after PutOnSide returns. Waiting at least one frame
  // keeps that call from undoing the release below.
  do {
    co_await NextFrame();
  } while (!body->IsKinematic());

  body->SetKinematic(false);
  body->AddForce(MatchBox->Box->Forward() * kThrowForce);
  // A shake that began in the middle of another would leave the item out of shape.
  if (Sides.left && !Tween::IsTweening(Sides.left->Object()))
    Tween::ShakeScale(Sides.left->Object(), Vec3(0.3f), 0.4f);

  // The item stays Locked in flight, so it cannot be picked up until this time is over.
  co_await Seconds(kThrowSeconds);
  item->ToggleToIdle();
}

void TidyAroundJob::Collect() {
  // The slots are emptied before the animation, which works on its own references from here on.
  const auto [left, right] = std::exchange(Sides, {});
  left->state = right->state = State::Finished;
  MatchBox->Particle->Play();

  const Vec3 middle = MatchBox->Middle->Position();
  // The right item ends 0.02 below the left, so the faces of two like models do not coincide.
  Tween::Move(right->Object(), FinalPosition(middle - kUp * 0.02f, *right), kCollectSeconds);
  Tween::Move(left->Object(), FinalPosition(middle, *left), kCollectSeconds)
      .OnComplete(this, [this, first = left, second = right] { Swallow(first->Object(), second->Object()); });
}

void TidyAroundJob::Swallow(Ref<SceneObject> left, Ref<SceneObject> right) {
  DisableRenderers(*right);
  for (const auto& [cover, slide] :
       {std::pair(MatchBox->LeftCover, -kCoverSlide), std::pair(MatchBox->RightCover, kCoverSlide)}) {
    // The cover's resting place is read afresh for each pair. Opening and closing take 0.4 s, as
    // long as the chain down to OnPairSunk, so no later pair reads a cover that is half open.
    const float closed = cover->Position().x;
    Tween::MoveX(cover, closed + slide, kCollectSeconds).OnComplete(this, [leaf = cover, closed] {
      Tween::MoveX(leaf, closed, kCollectSeconds);
    });
  }
  Tween::PunchScale(left, Vec3(0.6f), kBeat);
  KvxVibrationController::Vibrate(VibrationIntensity::Normal);

  // Waits out the punch, which also lasts kBeat, because the shrinking starts from the scale the
  // item has at that moment.
  AfterScaled(kBeat, [this, left, right] {
    const auto sink = [this](SceneObject& item) {
      Tween::Scale(item, item.LocalScale() * 0.7f, kCollectSeconds);
      return Tween::Move(item, MatchBox->Bottom->Position(), kCollectSeconds);
    };
    sink(*right);
    sink(*left).OnComplete(this, [this, left, right] {
      AfterScaled(kBeat, [this, left, right] { OnPairSunk(*left, *right); });
    });
  });
}

void TidyAroundJob::OnPairSunk(SceneObject& left, SceneObject& right) {
  left.SetActive(false);
  right.SetActive(false);
  _isCollecting = false;
  // Items are counted by being active, so one without a partner keeps the job open.
  if (std::ranges::none_of(_allItems, [](const auto& item) { return item->Object().IsActive(); }))
    Complete(true);
}

void TidyAroundJob::DisableRenderers(const SceneObject& object) {
  for (const auto& renderer : object.GetAllInChildren<MeshRenderer>()) renderer->SetEnabled(false);
}

}  // namespace gc
