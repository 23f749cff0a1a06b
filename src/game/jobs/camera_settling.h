#pragma once

#include "engine/camera/camera_brain.h"
#include "engine/routine/routine.h"

namespace gc {

/// Ends when the view has come to rest on the camera of a job that was just activated.
inline Routine WaitForJobCamera(Ref<CameraBrain> brain) {
  constexpr float kBlendHasBegun = 0.15f;
  co_await Seconds(kBlendHasBegun);
  while (brain && brain->IsBlending()) co_await NextFrame();
}

}  // namespace gc
