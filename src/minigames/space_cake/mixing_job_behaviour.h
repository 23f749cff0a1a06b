#pragma once

#include <string>
#include <vector>

#include "game/jobs/haptic_pulse.h"
#include "game/jobs/minigame_behaviour.h"
#include "game/tutorial/tutorial_data.h"
#include "minigames/props/cooking_pot_behaviour.h"

namespace gc {

/// Melts the pot's contents into a mix. Nothing of it moves but in the physics steps in which the spoon
/// stirs.
class MixingJobBehaviour : public JobBehaviour, public IHasTutorial, public INeedsObjectReference {
 public:
  void Describe(Fields& fields) override;
  void Activate() override;
  void Complete(bool success) override;
  std::optional<TutorialData> GetTutorialData() const override;
  void UpdateReference(SceneObject& object) override;

  /// One step of stirring, with the spoon at `destination`.
  void Mix(Vec3 destination);
  void Stop() { _pressed = false; }
  void ActivateBar();
  void OnAnimated(float progress);

 private:
  void PrepareMelting();

  Asset<Material> _destinationMaterial;  ///< Has the colour of the finished mix.
  Ref<SceneObject> _mixSphere;           ///< The swirl that follows the spoon.
  Ref<MeshRenderer> _mixSphereRenderer;
  Ref<SceneObject> _chocolatesParent;  ///< Its children melt. Optional.
  Ref<SceneObject> _budPiece;          ///< Appears at the end and goes to its parent's origin. Optional.
  Ref<SceneObject> _tutorialPoint;
  Ref<CookingPotBehaviour> _cookingPotBehaviour;
  float _animationDuration = 3;  ///< Seconds of stirring.
  std::string _animationKey = "Melting";
  float _hapticInterval = 0.25f;

  std::vector<Tween> _melting;  ///< On the manual clock.
  HapticPulse _pulse{*this};
  bool _mixing = false;  ///< The swirl has been shown.
  bool _pressed = false;
};

}  // namespace gc
