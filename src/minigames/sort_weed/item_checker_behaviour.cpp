/*
 * Keeps a list of the buds of its type that have come into the box, and reports to the job when
 * the list holds as many as there are. Initialize sets that total and admits the buds already
 * inside, and trigger entries add the rest.
 */
#include "minigames/sort_weed/item_checker_behaviour.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "minigames/sort_weed/sort_container_job_behaviour.h"

namespace gc {

GC_COMPONENT(ItemCheckerBehaviour);

void ItemCheckerBehaviour::Describe(Fields& fields) { fields.Require("type", Type); }

void ItemCheckerBehaviour::Initialize(SortContainerJobBehaviour& job) {
  _job = job;
  const auto buds = job.Object().Parent()->GetAllInChildren<VacuumableItemBehaviour>();
  // Counted by present type, so a bud recoloured after this would make the total wrong.
  _maxItemCount = static_cast<int>(std::ranges::count(buds, Type, [](const auto& bud) { return bud->Type; }));
  FindObjectsInsideBox();
}

void ItemCheckerBehaviour::FindObjectsInsideBox() {
  for (const auto& collider :
       Physics::OverlapBox(Object().Position(), Object().LocalScale() / 2.0f, Object().Rotation())) {
    if (const auto item = collider->Get<VacuumableItemBehaviour>()) Admit(*item);
  }
}

void ItemCheckerBehaviour::OnTriggerEnter(Collider& other) {
  const auto item = other.Get<VacuumableItemBehaviour>();
  // Entries before Initialize are ignored. Its search of the box picks up the buds that are still
  // inside.
  if (!item || !_job) return;

  Admit(*item);
  if (item->InCorrectArea) Check();
}

void ItemCheckerBehaviour::Admit(VacuumableItemBehaviour& item) {
  item.InCorrectArea = item.Type == Type;
  // Erasing first keeps a bud that enters twice from being counted twice. One of the wrong type is
  // only flagged as misplaced, which lets the pipe suck it up again.
  std::erase(_itemsInsideBox, Ref<VacuumableItemBehaviour>(item));
  if (item.InCorrectArea) _itemsInsideBox.emplace_back(item);
}

void ItemCheckerBehaviour::Check() {
  // The flag is set only at a full count, because the first condition short-circuits. Later
  // entries then report nothing.
  if (std::ssize(_itemsInsideBox) != _maxItemCount || std::exchange(_done, true)) return;
  _job->IncreaseCompletedArea();
}

}  // namespace gc
