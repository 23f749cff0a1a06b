/*
 * Reads the customer's age and accepts from 21 up, or does the opposite when the level is to be
 * lost.
 */
#include "engine/canvas/label.h"
#include "minigames/age_check/take_order_with_age_job.h"
#include "playtest/script.h"

namespace gc::playtest {

GC_SCRIPT(TakeOrderWithAgeJob, job) {
  const Ref<Label> age = Look(job, "Age").Get<Label>();
  player.WaitUntil([&] { return job.IsCustomerAtOrderPosition(); });
  player.Wait(0.6f);

  const bool isOfAge = std::stoi(age->Text()) >= 21;
  // At age 19 both sides are false when playing to win, which gives Reject; playing to lose makes
  // them differ, which gives Accept.
  player.Tap(Look(job, isOfAge != player.WantsToLose() ? "Accept" : "Reject"));
}

}  // namespace gc::playtest
