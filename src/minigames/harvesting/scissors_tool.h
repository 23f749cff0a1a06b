#pragma once

#include <cstdint>
#include <vector>

#include "game/rewards/premium_tool.h"
#include "game/tools/tool_behaviour.h"

namespace gc {

/// Scissors that go the way the finger goes, at a pace of their own, and cut while it is down.
///
/// They move in the world's xy plane, for a camera that looks along +z. The model's blades point along its +z
/// and open in its yz plane; an animator on it is told the bool "isCutting". The cut colliders below the
/// model are turned each physics step to look from the camera through the scissors, so that they reach along
/// the line of sight.
class ScissorsTool : public ToolBehaviour, public IPremiumTool {
 public:
  // A popup takes the input away without a release, and the blades must not cut on behind it.
  ScissorsTool() { ReleasesWhenCutOff = true; }

  void Describe(Fields& fields) override;
  void SwapToPremiumTool(const Template<>& objectToSwap) override;

 protected:
  void OnPhysicsStep() override;
  void PressPerformed() override;
  void PressCanceled() override;

 private:
  void TurnTowards(Vec2 pointer);
  void MoveWith(Vec2 pointer);
  void AimAlongSight() const;
  void SetCutting(bool isCutting) const;

  float _rotationSpeed = 10;               ///< The share of a turn that is made, per second.
  float _moveSpeed = 2;                    ///< Centimetres in each physics step.
  float _thresholdForRotationUpdate = 10;  ///< Screen pixels.
  LayerMask _targetLayer;                  ///< What has to lie behind them, wherever they go.
  std::vector<Ref<Collider>> _cutColliders;

  Vec2 _direction{0, 1};  ///< Of the stroke, smoothed.
  Vec2 _lastRotationPointUpdate;
  Vec2 _lastMousePosition;
  Vec2 _way;  ///< Of the pointer, in the frame `_wayFrame`.
  std::int64_t _wayFrame = -1;
  bool _isFirstTap = true;
};

}  // namespace gc
