/*
 * Waits for one swipe and answers it with a scrape. A press stores where the finger went down, and
 * moves are measured from there; once the finger is far enough away, the object slides to its stop
 * and the job completes after a pause.
 */
#include "minigames/weigh_the_weed/pack_weed_job.h"

#include "engine/tween/tween.h"
#include "game/input/input_controller.h"

namespace gc {
namespace {

constexpr float kScrapeSeconds = 0.5f;
constexpr float kSettleSeconds = 0.5f;

}  // namespace

GC_COMPONENT(PackWeedJob);

void PackWeedJob::Describe(Fields& fields) {
  JobBehaviour::Describe(fields);
  fields.Add("swipeTreshold", _swipeTreshold);
  fields.Require("scrapeObject", _scrapeObject);
  fields.Require("scrapeSlideStop", _scrapeSlideStop);
}

void PackWeedJob::Activate() {
  JobBehaviour::Activate();
  // A finger still down from the weighing is no swipe.
  InputController::TakeOnceFingerLifts(
      this, {.pressed = {this, &PackWeedJob::PressPerformed}, .moved = {this, &PackWeedJob::MovePerformed}});
}

void PackWeedJob::Complete(bool success) {
  InputController::Release(this);
  JobBehaviour::Complete(success);
}

void PackWeedJob::PressPerformed() { _startVector2 = Pointer::Position(); }

void PackWeedJob::MovePerformed() {
  // The distance is the straight line from the press: at the default of 50, a finger 30 to the
  // right and 40 down is exactly far enough. The flag keeps later moves from starting a second
  // slide and completing the job twice.
  if (_scraping || Distance(_startVector2, Pointer::Position()) < _swipeTreshold) return;

  _scraping = true;
  Tween::Move(_scrapeObject, _scrapeSlideStop->Position(), kScrapeSeconds).OnComplete(this, [this] {
    After(kSettleSeconds, [this] { Complete(true); });
  });
}

}  // namespace gc
