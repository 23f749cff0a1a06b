/*
 * Binds the parts of the match box to their field names; TidyAroundJob reads them to place, throw
 * and swallow items, so each is required.
 */
#include "minigames/match/match_box_behaviour.h"

namespace gc {

GC_COMPONENT(MatchBoxBehaviour);

void MatchBoxBehaviour::Describe(Fields& fields) {
  fields.Require("box", Box);
  fields.Require("leftCover", LeftCover);
  fields.Require("rightCover", RightCover);
  fields.Require("leftMatchPoint", LeftMatchPoint);
  fields.Require("rightMatchPoint", RightMatchPoint);
  fields.Require("middle", Middle);
  fields.Require("bottom", Bottom);
  fields.Require("particle", Particle);
}

}  // namespace gc
