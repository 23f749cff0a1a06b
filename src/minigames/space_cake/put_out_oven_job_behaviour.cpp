/*
 * Waits 2 seconds, opens the door, sets the icing and slides the tray out, then completes with the
 * verdict that the baking left in FailState.
 */
#include "minigames/space_cake/put_out_oven_job_behaviour.h"

#include "engine/tween/sequence.h"
#include "minigames/space_cake/oven_moves.h"

namespace gc {
namespace {

constexpr float kDoorDelay = 2;
constexpr float kSlideSeconds = 2;

}  // namespace

GC_COMPONENT(PutOutOvenJobBehaviour);

void PutOutOvenJobBehaviour::Describe(Fields& fields) {
  JobBehaviour::Describe(fields);
  fields.Require("tray", _tray);
  fields.Require("ovenFrontPosition", _ovenFrontPosition);
  fields.Require("ovenDoor", _ovenDoor);
  fields.Add("icing", _icing);
}

void PutOutOvenJobBehaviour::Activate() {
  // Fetched before the sequence is built, because its callbacks read the verdict through this.
  _minigame = SpaceCakeMinigame::Current();
  MoveTrayAndOpen();
  JobBehaviour::Activate();
}

void PutOutOvenJobBehaviour::MoveTrayAndOpen() {
  Sequence(this)
      .AppendInterval(kDoorDelay)
      .Append(OvenMoves::SwingDoor(_ovenDoor, OvenMoves::kOpen))
      .AppendCallback(this,
                      [this] {
                        // FailState is true after a good bake, so this shows the icing then and
                        // hides it on burnt cakes.
                        if (_icing) _icing->SetActive(_minigame->FailState);
                      })
      .Append(OvenMoves::CarryTray(_tray, _ovenFrontPosition, kSlideSeconds))
      .OnComplete(this, [this] { Complete(_minigame->FailState); });
}

}  // namespace gc
