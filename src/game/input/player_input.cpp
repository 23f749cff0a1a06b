/*
 * Names the fields that content gives for the input maps and their actions; an action may leave
 * out `bindings`, which then stays empty.
 */
#include "game/input/player_input.h"

namespace gc {

GC_ASSET(PlayerInput);

void PlayerInput::InputAction::Describe(Fields& fields) {
  fields.Require("type", type);
  fields.Require("control", control);
  fields.Add("bindings", bindings);
}

void PlayerInput::Describe(Fields& fields) {
  fields.Require("maps", maps);
  fields.Require("controlSchemes", controlSchemes);
}

}  // namespace gc
