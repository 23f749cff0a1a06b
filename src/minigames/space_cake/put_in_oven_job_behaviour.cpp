/*
 * Plays two tween sequences back to back: the tray goes by way of the table's front to the oven
 * and the door opens, then the tray goes in, the door shuts and the job completes. It takes 4
 * seconds and then 2.5.
 */
#include "minigames/space_cake/put_in_oven_job_behaviour.h"

#include "engine/tween/sequence.h"
#include "minigames/space_cake/oven_moves.h"

namespace gc {
namespace {

constexpr float kLegSeconds = 1.5f;

}  // namespace

GC_COMPONENT(PutInOvenJobBehaviour);

void PutInOvenJobBehaviour::Describe(Fields& fields) {
  JobBehaviour::Describe(fields);
  fields.Require("tray", _tray);
  fields.Require("tableFrontPosition", _tableFrontPosition);
  fields.Require("ovenFrontPosition", _ovenFrontPosition);
  fields.Require("ovenInsidePosition", _ovenInsidePosition);
  fields.Require("ovenDoor", _ovenDoor);
}

void PutInOvenJobBehaviour::Activate() {
  MoveTrayAndOpen();
  JobBehaviour::Activate();
}

void PutInOvenJobBehaviour::MoveTrayAndOpen() {
  Sequence(this)
      .Append(OvenMoves::CarryTray(_tray, _tableFrontPosition, kLegSeconds))
      .Append(OvenMoves::CarryTray(_tray, _ovenFrontPosition, kLegSeconds))
      .Append(OvenMoves::SwingDoor(_ovenDoor, OvenMoves::kOpen))
      .OnComplete(this, &PutInOvenJobBehaviour::MoveTrayAndClose);
}

void PutInOvenJobBehaviour::MoveTrayAndClose() {
  Sequence(this)
      .Append(OvenMoves::CarryTray(_tray, _ovenInsidePosition, kLegSeconds))
      .Append(OvenMoves::SwingDoor(_ovenDoor, OvenMoves::kShut))
      .OnComplete(this, [this] { Complete(true); });
}

}  // namespace gc
