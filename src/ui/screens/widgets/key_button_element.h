#pragma once

#include <string>

#include "engine/canvas/canvas_image.h"
#include "engine/canvas/canvas_pointer.h"
#include "engine/particles/particle_system.h"

namespace gc {

/// The key in its bubble, on the button of its object. While enabled it drifts from edge to edge of the
/// screen, below the level and money at the top and above a share of the screen at the bottom: at least the
/// hint and banner, and in the game also the jobs' buttons. A finger that comes down on it catches it,
/// whether or not the bubble is still under the finger when it lifts.
class KeyButtonElement : public Component, public IPointerHandler {
 public:
  Event<> KeyButtonClicked;

  void Describe(Fields& fields) override;

  void OnClick() { KeyButtonClicked.Raise(); }
  void OnPointerDown(const PointerEvent& /*event*/) override { OnClick(); }
  /// Pops the bubble and flies the key to `target`, which may be moving. Switching the object off ends the
  /// flight without the callback.
  void Explode(Ref<SceneObject> target, Action<> callBack);

 protected:
  void OnEnable() override;
  void OnDisable() override { StopMoving(); }

 private:
  Routine FloatingRoutine();
  Routine FlightRoutine(Ref<SceneObject> target, float seconds, Action<> callBack);
  void StopMoving();
  void Squash();
  Vec3 RandomBorderPoint() const;
  float SecondsTo(Vec3 point, float speed) const;
  std::string FloatingKey() const;

  Ref<CanvasImage> _bubbleImage;
  Ref<ParticleSystem> _bubbleHitParticle;
  float _speed = 0.2f;     ///< Screens a second.
  float _clearTop = 0.1f;  ///< Share of the screen's height, at the top, that the bubble keeps clear of.
  float _clearBottom = 1 / 6.f;  ///< The same at the bottom.
};

}  // namespace gc
