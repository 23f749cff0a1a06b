/*
 * Holds one static event per frame phase, indexed by the enum's value; `End` must stay last, as it
 * sizes the array.
 */
#include "engine/core/frame.h"

#include <array>

namespace gc {

Event<>& Frame::On(FramePhase phase) {
  static std::array<StaticEvent<>, static_cast<std::size_t>(FramePhase::End) + 1> phases;
  return phases[static_cast<std::size_t>(phase)];
}

}  // namespace gc
