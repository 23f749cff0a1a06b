#pragma once

#include "engine/liquid/liquid_volume.h"
#include "engine/particles/particle_system.h"
#include "game/jobs/minigame_behaviour.h"
#include "game/tutorial/tutorial_data.h"

namespace gc {

/// Lights the bong: the lighter burns while the finger is down, and follows it over the level's colliders.
/// A press that began before the lighter arrived, such as the last swipe of the grinding, does not count.
class LightTheFireJob : public JobBehaviour, public IHasTutorial, public INeedsObjectReference {
 public:
  void Describe(Fields& fields) override;
  void UpdateReference(SceneObject& bong) override;
  void Activate() override;
  void Complete(bool success) override;
  std::optional<TutorialData> GetTutorialData() const override { return _tutorialData; }

  /// The flame and its collider.
  void ToggleFire(bool on);

 protected:
  void OnCreate() override;
  void OnLateUpdate() override;

 private:
  void TakeInput();
  void SetPressed(bool pressed);
  void MovePerformed();
  void OnLitUp();

  Ref<SceneObject>
      _lighter;  ///< Its first particle system is the flame, and has the flame's collider beside it.
  Ref<SceneObject> _lighterInitialPoint;
  float _moveSpeed = 5;  ///< In a frame it goes this times the physics step of the way to the finger.

  Ref<SceneObject> _lighterTarget;  ///< The bowl.
  Ref<LiquidVolume> _bong;
  Ref<ParticleSystem> _lighterParticle;
  bool _input = false;  ///< A finger is down.
  std::optional<TutorialData> _tutorialData;
  bool _tutorialActivated = false;  ///< A hint is showing, until the next move.
};

}  // namespace gc
