#pragma once

#include "engine/core/event.h"

namespace gc {

/// The places in a frame where the engine's modules do their work, in order. `Application::Tick` shows the
/// components' hooks and the routines between them.
enum class FramePhase {
  Input,          ///< The pointer and the keys take their state for this frame.
  StepTweens,     ///< Once for each physics step, after the step hooks.
  Simulation,     ///< Once for each physics step: bodies move and contacts are reported.
  PointerEvents,  ///< Buttons and colliders hear of presses.
  Requests,       ///< Finished requests call back.
  Tweens,
  Animation,
  Cameras,        ///< After the late hooks.
  Effects,        ///< Particles.
  BeforeDrawing,  ///< What is changed here only for show is put back in `AfterDrawing`.
  Drawing,
  AfterDrawing,
  End,  ///< After this frame's destruction.
};

namespace Frame {

/// A module is a `Global` that subscribes here when it is first used.
Event<>& On(FramePhase phase);

}  // namespace Frame
}  // namespace gc
