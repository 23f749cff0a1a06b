/*
 * Describes one field for content, after those that the base minigame describes.
 */
#include "minigames/age_check/age_control_minigame.h"

namespace gc {

GC_COMPONENT(AgeControlMinigame);

void AgeControlMinigame::Describe(Fields& fields) {
  MinigameBehaviour::Describe(fields);
  fields.Add("levelLoadingBehaviour", _levelLoadingBehaviour);
}

}  // namespace gc
