/*
 * Drives the sorting by pointer: a press may choose a colour, a drag moves the pipe, and lifting
 * the finger over an area drops the buds it holds. Activation shows the props, sets up both areas
 * and takes the input, and completion gives the input back and sends the pipe away. The pipe and
 * its indicator read the chosen colour and the first press from this job. The areas report back
 * when they are full.
 */
#include "minigames/sort_weed/sort_container_job_behaviour.h"

#include <algorithm>
#include <ranges>

#include "engine/core/screen.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "foundations/extensions/list_extensions.h"
#include "game/input/input_controller.h"

namespace gc {
namespace {

constexpr int kAreaCount = 2;
constexpr int kMostAreaHits = 5;
constexpr float kButtonReach = 20;
constexpr float kRightMargin = Screen::kWidth / 10;
constexpr float kLeaveSeconds = 1;
constexpr Vec3 kPremiumPose{0, 90, 0};

}  // namespace

GC_COMPONENT(SortContainerJobBehaviour);

void SortContainerJobBehaviour::Describe(Fields& fields) {
  JobBehaviour::Describe(fields);
  fields.Require("tutorialText", _tutorialText);
  fields.Require("vacuum", _vacuum);
  fields.Require("container", _container);
  fields.Require("firstButton", _firstButton);
  fields.Require("secondButton", _secondButton);
  fields.Require("pipeEndPoint", _pipeEndPoint);
  fields.Add("firstArea", _firstArea);
  fields.Add("secondArea", _secondArea);
  fields.Add("raycastIgnoreLayer", _raycastIgnoreLayer);
}

void SortContainerJobBehaviour::Activate() {
  JobBehaviour::Activate();
  for (const auto& prop : {_tutorialText, _vacuum, _container, _firstButton, _secondButton})
    prop->SetActive(true);

  // If either area is missing, both are looked up, so a single one named in content is replaced as
  // well.
  if (!_firstArea || !_secondArea) {
    _firstArea = FindArea(ItemSelectionType::First);
    _secondArea = FindArea(ItemSelectionType::Second);
  }
  // The buds must have their colours by now, since each area counts those of its own type here.
  _firstArea->Initialize(*this);
  _secondArea->Initialize(*this);
  RegisterInputs();
}

// The buds take their colours as soon as the box is on the table, so that none changes colour before the
// player's eyes when the lid comes off.
void SortContainerJobBehaviour::OnStart() { RandomizeColors(); }

void SortContainerJobBehaviour::Complete(bool success) {
  // Input goes first, so that no drag pulls the pipe against the tween that takes it away.
  UnregisterInputs();
  JobBehaviour::Complete(success);
  Tween::Move(_vacuum, _pipeEndPoint->Position(), kLeaveSeconds);
}

Ref<ItemCheckerBehaviour> SortContainerJobBehaviour::FindArea(ItemSelectionType type) const {
  const auto areas = Object().Parent()->GetAllInChildren<ItemCheckerBehaviour>();
  const auto found = std::ranges::find(areas, type, [](const auto& area) { return area->Type; });
  if (found == areas.end()) Fail("there is no area of the type {}", EnumName(type));
  return *found;
}

void SortContainerJobBehaviour::RandomizeColors() {
  auto buds = Scene::FindAll<VacuumableItemBehaviour>();
  ListExtensions::Shuffle(buds);
  for (std::size_t i = 0; i < buds.size(); ++i) {
    // The shuffle decides which buds fall into which half. Of 7 buds, 7 / 2 = 3 become Second and
    // the other 4 First.
    buds[i]->SetColor(i < buds.size() / 2 ? ItemSelectionType::Second : ItemSelectionType::First);
  }
}

void SortContainerJobBehaviour::RegisterInputs() {
  InputController::Take(this, {.pressed = {this, &SortContainerJobBehaviour::PressPerformed},
                               .moved = {this, &SortContainerJobBehaviour::MovePerformed},
                               .released = {this, &SortContainerJobBehaviour::PressCanceled}});
}

void SortContainerJobBehaviour::UnregisterInputs() { InputController::Release(this); }

void SortContainerJobBehaviour::PressPerformed() {
  _tutorialText->SetActive(false);
  // Any press counts, even one that misses both buttons. The pipe then sucks up the colour that is
  // already set.
  FirstPress = true;
  // The pointer has no depth, so z becomes minus the pipe's depth, and the subtraction in
  // MovePerformed restores it. With the pipe at (500, 800, 6) on the screen and the finger at
  // (540, 700), the offset is (40, -100, -6). A move to (600, 750) then asks for (560, 850, 6),
  // and the pipe does not jump to the finger.
  _grabOffset = Vec3(Pointer::Position(), 0) - Camera::Main()->WorldToScreenPoint(_vacuum->Position());

  const auto hit = Physics::Raycast(PointerRay(), kButtonReach, LayerMask::Of("VacuumButton"));
  const Ref<VacuumButtonBehaviour> button = hit ? hit->Object().Get<VacuumButtonBehaviour>() : nullptr;
  // A press beside the buttons only starts a drag.
  if (!button) return;

  button->Press();
  Type = button->color == VacuumButtonBehaviour::ButtonColor::Red ? ItemSelectionType::Second
                                                                  : ItemSelectionType::First;
  Pipe().ChangeSelectionType(Type);
}

void SortContainerJobBehaviour::MovePerformed() {
  Vec3 onScreen = Vec3(Pointer::Position(), 0) - _grabOffset;
  onScreen.x = Clamp(onScreen.x, 0, Screen::Width() - kRightMargin);
  onScreen.y = Clamp(onScreen.y, 0, Screen::Height());

  const Vec3 inWorld = Camera::Main()->ScreenToWorldPoint(onScreen);
  // The pipe keeps its height and follows the finger in x and z alone.
  _vacuum->SetPosition({inWorld.x, _vacuum->Position().y, inWorld.z});
  // Leaving the area in the middle of a release stops it, so that the remaining buds do not fall
  // beside the box.
  if (!CheckForCorrectArea()) Pipe().StopRelease();
}

void SortContainerJobBehaviour::PressCanceled() {
  // Anywhere else the buds stay in the pipe, and the next drag can carry them on.
  if (CheckForCorrectArea()) Pipe().Release();
}

bool SortContainerJobBehaviour::CheckForCorrectArea() const {
  // The ray runs down the pipe's own axis, so a tilted pipe aims where it points. The mask is
  // inverted because the field names the layers to leave out.
  const auto hits =
      Physics::RaycastAll({_vacuum->Position(), -_vacuum->Up()}, kInfinity, ~_raycastIgnoreLayer);
  // An area that comes after the fifth hit is not found.
  return std::ranges::any_of(hits | std::views::take(kMostAreaHits),
                             [](const RaycastHit& hit) { return hit.collider->Object().Tag() == "Checker"; });
}

void SortContainerJobBehaviour::IncreaseCompletedArea() {
  // An area reports at most once, so two reports mean that both are full.
  if (++_completedAreas >= kAreaCount) Complete(true);
}

void SortContainerJobBehaviour::SwapToPremiumTool(const Template<>& objectToSwap) {
  // Held on to, because its scale and active state are read after the replacement.
  const Ref<SceneObject> plain = _vacuum;
  _vacuum = ReplaceProp(*plain, objectToSwap);
  _vacuum->SetLocalEulerAngles(kPremiumPose);
  _vacuum->SetLocalScale(plain->LocalScale());
  // The new pipe has a renderer of its own, which does not know the colour chosen before the swap.
  Pipe().ChangeSelectionType(Type);
  _vacuum->SetActive(plain->IsActiveSelf());  // Or it would hang over the lid, and take its tap.
}

}  // namespace gc
