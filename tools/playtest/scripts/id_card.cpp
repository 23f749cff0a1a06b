/*
 * Waits for the ID card to go, then types the current word one key per call, reading the field
 * afresh each time.
 */
#include "minigames/id_card/register_customer_job.h"
#include "playtest/script.h"

namespace gc::playtest {

GC_SCRIPT(RegisterCustomerJob, job) {
  if (job.Object().GetInChildren<IdCardBehaviour>()) {
    for (const float pause : {0.5f, 1.0f}) {
      player.Wait(pause);
      player.Snap();
    }
    player.WaitUntil([&] { return !job.Object().GetInChildren<IdCardBehaviour>(); });
  }
  player.Wait(0.3f);

  const std::string typed =
      job.Object().GetInChildren<IdRegistrationScreenBehavior>()->CurrentInputFieldText();
  // A wrong letter is deleted before more is typed: for "CAB", a field with "CX" gets a delete,
  // while "CA" goes on to "B".
  if (!job.CurrentWord().starts_with(typed))
    return player.Tap(job.Object().GetInChildren<RegisterDeleteButton>());

  for (const auto& key : job.Object().GetAllInChildren<RegisterButtonBehaviour>()) {
    if (key->Letter() == job.CurrentWord()[typed.size()]) return player.Tap(key);
  }
}

}  // namespace gc::playtest
