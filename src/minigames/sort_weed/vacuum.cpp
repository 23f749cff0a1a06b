/*
 * Takes buds into the pipe and lets them out again. The indicator's trigger offers the buds it
 * touches to the tool on its parent, which accepts idle ones of the chosen colour and sends them
 * to its first child. Release collects them from that child and drops them one at a time. The
 * buttons only animate their caps here, while the sorting job acts on their colour.
 */
#include "minigames/sort_weed/vacuum.h"

#include <algorithm>

#include "engine/tween/tween.h"
#include "minigames/sort_weed/sort_container_job_behaviour.h"
#include "services/adapters/kvx_vibration_controller.h"

namespace gc {
namespace {

constexpr float kDropInterval = 0.05f;
constexpr float kCapTravel = 0.03f;
constexpr float kCapSeconds = 0.2f;

}  // namespace

GC_COMPONENT(VacuumToolBehaviour);
GC_COMPONENT(VacuumIndicatorBehaviour);
GC_COMPONENT(VacuumButtonBehaviour);

void VacuumToolBehaviour::Describe(Fields& fields) {
  fields.Add("renderer", _renderer);
  fields.Add("materialIndex", _materialIndex);
  fields.Require("pipeFirstMat", _pipeFirstMat);
  fields.Require("pipeSecondMat", _pipeSecondMat);
}

void VacuumToolBehaviour::OnCreate() {
  if (!_renderer) _renderer = Get<MeshRenderer>();
}

void VacuumToolBehaviour::HandleVacuum(VacuumableItemBehaviour& item) const {
  // The indicator offers the same bud again and again while they touch, so one that is already
  // moving must be turned down. Buds that lie in their own area are left there.
  if (item.state != VacuumableItemBehaviour::State::Idle || item.InCorrectArea) return;
  if (item.Type != Object().GetInParents<SortContainerJobBehaviour>()->Type) return;

  item.SetMoving(Object().Child(0));
  KvxVibrationController::Vibrate(VibrationIntensity::Normal);
}

void VacuumToolBehaviour::ChangeSelectionType(ItemSelectionType type) const {
  _renderer->SetMaterial(_materialIndex, type == ItemSelectionType::First ? _pipeFirstMat : _pipeSecondMat);
}

void VacuumToolBehaviour::Release() {
  auto items = Object().Child(0).GetAllInChildren<VacuumableItemBehaviour>();
  // Lowest first, so that a bud does not have to fall through those below it.
  std::ranges::stable_sort(items, {}, [](const auto& item) { return item->Object().Position().y; });
  // Has to be set before the routine starts, or a release stopped earlier would end this one at
  // its first bud.
  _canRelease = true;
  StartRoutine(ReleaseRoutine(std::move(items)));
}

// The list is taken by value, because the routine goes on after Release has returned and a
// reference to its local would dangle.
Routine VacuumToolBehaviour::ReleaseRoutine(std::vector<Ref<VacuumableItemBehaviour>> items) {
  for (const Ref<VacuumableItemBehaviour>& item : items) {
    // Read again before each bud, so a stop takes effect within one interval and the rest stay in
    // the pipe. Ten buds need about 10 * 0.05 = 0.5 seconds.
    if (!_canRelease) break;
    KvxVibrationController::Vibrate(VibrationIntensity::Hard);
    item->SetReleased();
    co_await Seconds(kDropInterval);
  }
}

// Works on staying, not on entering, so a bud already under the pipe is taken as soon as its
// colour is chosen.
void VacuumIndicatorBehaviour::OnTriggerStay(Collider& other) {
  if (other.Object().Tag() != "DragObject" || !Object().GetInParents<SortContainerJobBehaviour>()->FirstPress)
    return;
  if (const auto item = other.Get<VacuumableItemBehaviour>())
    Object().Parent()->Get<VacuumToolBehaviour>()->HandleVacuum(*item);
}

void VacuumButtonBehaviour::Describe(Fields& fields) { fields.Require("color", color); }

void VacuumButtonBehaviour::Press() const {
  KvxVibrationController::Vibrate(VibrationIntensity::Normal);
  // Both targets are fixed heights, so the cap must rest at a local y of 0. Down and up take 0.4
  // seconds together.
  Tween::LocalMoveY(Object().Child(0), -kCapTravel, kCapSeconds).OnComplete(this, [this] {
    Tween::LocalMoveY(Object().Child(0), 0, kCapSeconds);
  });
}

}  // namespace gc
