/*
 * Wears a bud down into loose pieces. PrepareBud works out the height at which the bud is used up
 * and gives it the clipping shader; after that, each call of IncreaseProgress may spawn a piece
 * and checks that height. GrinderBud moves the bud itself and makes those calls.
 */
#include "minigames/props/grinding_job.h"

#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "services/adapters/kvx_vibration_controller.h"

namespace gc {
namespace {

constexpr std::string_view kClipPropertyName = "_ClipY";

}  // namespace

void GrindingJob::Describe(Fields& fields) {
  JobBehaviour::Describe(fields);
  fields.Add("initialClipYValue", _initialClipYValue);
  fields.Add("completeThreshold", _completeThreshold);
  fields.Add("particleSpawnRadius", _particleSpawnRadius);
  fields.Add("spawnChance", _spawnChance);
  fields.Require("clipYShader", _clipYShader);
  fields.Require("weedParticleSpawn", _weedParticleSpawn);
  fields.Require("grindedWeedParent", _grindedWeedParent);
  fields.Require("grindedWeedPrefab", _grindedWeedPrefab);
}

void GrindingJob::PrepareBud(SceneObject& bud) {
  GrindedPieces.clear();
  _bud = bud;
  _budPiece = bud.Child(0);

  const Ref<BoxCollider> box = _budPiece->Get<BoxCollider>();
  // A bud at 0.1 with a box 0.06 high and a threshold of 0.01 is used up below 0.05.
  _endPositionY = bud.LocalPosition().y - box->WorldBounds().Size().y + _completeThreshold;
  box->SetEnabled(false);  // The part that is clipped away must not stir the pile.
  ClipBudPiece();
}

void GrindingJob::ClipBudPiece() {
  _budPieceInitialMats.clear();
  for (const Asset<Material>& material : _budPiece->Get<MeshRenderer>()->GetMaterials()) {
    // Copied before the shader is swapped, since the pieces wear these and must not be clipped
    // like the bud.
    _budPieceInitialMats.push_back(material->Copy());
    material->SetShader(_clipYShader);
    material->SetFloat("_UseMobileMode", 0);
    material->SetFloat(kClipPropertyName, _initialClipYValue);
  }
}

// Only the sign of the increment counts here: the end is judged by the bud's height. The draw has
// to exceed _spawnChance, so a larger value makes pieces rarer. At kMostPieces the spawning stops,
// but the bud can still be finished.
void GrindingJob::IncreaseProgress(float increment) {
  if (increment > 0 && Random::Value() > _spawnChance && std::ssize(GrindedPieces) < kMostPieces)
    SpawnPiece();
  if (_bud->LocalPosition().y >= _endPositionY) return;

  _bud->SetActive(false);
  OnBudGround();
}

void GrindingJob::SpawnPiece() {
  const Vec3 position = _weedParticleSpawn->Position() + Random::InsideUnitSphere() * _particleSpawnRadius;
  const Ref<GrindedWeedBehaviour> piece =
      _grindedWeedPrefab.Instantiate({.position = position, .rotation = Quat()});
  piece->SetMaterials(_budPieceInitialMats);
  piece->Object().SetParent(_grindedWeedParent);
  GrindedPieces.push_back(piece);
  KvxVibrationController::Vibrate(VibrationIntensity::Soft);
  // Comes last, so that the hook finds the piece dressed, parented and already in GrindedPieces.
  OnPieceSpawned(*piece);
}

}  // namespace gc
