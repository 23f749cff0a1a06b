#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/template.h"
#include "game/jobs/minigame_behaviour.h"
#include "game/tutorial/tutorial_data.h"
#include "minigames/props/grinded_weed_behaviour.h"

namespace gc {

/// What the jobs that grind a bud share. Swipes sink a `GrinderBud` through a clipping plane, and ground
/// pieces appear on the way, until it has sunk by its own height.
class GrindingJob : public JobBehaviour, public IHasTutorial, public INeedsObjectReference {
 public:
  /// Slanted swipes take many more steps than level ones; the pile stops growing here.
  static constexpr int kMostPieces = 100;

  void Describe(Fields& fields) override;

  /// One grinding step: it may make a piece, and it may be the last.
  void IncreaseProgress(float increment);
  void FireStateChange(bool finish) { ChangeTutorialState.Raise(finish, nullptr); }

  /// The bud's model. Empty before the job starts.
  Ref<SceneObject> BudPiece() const { return _budPiece; }

  /// All of them share one set of materials.
  std::vector<Ref<GrindedWeedBehaviour>> GrindedPieces;

 protected:
  explicit GrindingJob(float initialClipYValue) : _initialClipYValue(initialClipYValue) {}

  /// Measures the first child of `bud`, which needs a box collider and a renderer, and has it clipped.
  void PrepareBud(SceneObject& bud);

  /// The piece is in its parent, and has its materials.
  virtual void OnPieceSpawned(GrindedWeedBehaviour& /*piece*/) {}
  /// The bud is gone, and has been switched off.
  virtual void OnBudGround() { Complete(true); }

  Ref<SceneObject> _weedParticleSpawn;
  Ref<SceneObject> _grindedWeedParent;
  float _particleSpawnRadius = 0.05f;

 private:
  void ClipBudPiece();
  void SpawnPiece();

  float _initialClipYValue;          ///< The world height below which the bud does not show.
  float _completeThreshold = 0.01f;  ///< How much of the bud's height may be left at the end.
  float _spawnChance = 0.5f;         ///< The share of steps that make no piece.
  Asset<Shader> _clipYShader;
  Template<GrindedWeedBehaviour> _grindedWeedPrefab;

  Ref<SceneObject> _bud;
  Ref<SceneObject> _budPiece;
  float _endPositionY = 0;
  std::vector<Asset<Material>> _budPieceInitialMats;  ///< Copies from before the clipping.
};

}  // namespace gc
