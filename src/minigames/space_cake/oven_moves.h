#pragma once

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

/// What putting the tray in and taking it out have in common.
namespace gc::OvenMoves {

constexpr float kOpen = 90;
constexpr float kShut = -90;

inline Tween SwingDoor(Ref<SceneObject> door, float degrees) {
  constexpr float kSeconds = 1;
  return Tween::LocalRotate(door, Vec3(0, 0, degrees), kSeconds, RotateMode::LocalAxisAdd)
      .SetEase(Ease::InOutSine);
}

inline Tween CarryTray(Ref<SceneObject> tray, Ref<SceneObject> place, float seconds) {
  return Tween::Move(tray, place->Position(), seconds).SetEase(Ease::InOutSine);
}

}  // namespace gc::OvenMoves
