#pragma once

#include "minigames/props/grinding_job.h"

namespace gc {

/// Holds a bud on a grater. In each frame in which the finger has moved sideways, it follows the finger and
/// sinks a little. Its parent must not be scaled: the job compares its local height with the bud's size in
/// the world.
class GrinderBud : public Component {
 public:
  void Describe(Fields& fields) override;

  /// It takes swipes.
  bool IsActivated() const { return _isActivated; }

 protected:
  /// The axis of its parent along which it sways.
  enum class Sway { X = 0, Z = 2 };

  explicit GrinderBud(Sway sway) : _sway(sway) {}

  /// Follows the finger from now on, and grinds once the job's bud piece has come to rest.
  void StartGrinding(GrindingJob& job);
  /// Also switches the input off.
  void StopGrinding();

  /// The bud piece has come to rest.
  virtual void OnSettled() {}
  virtual void OnPressed() {}
  /// At every poll while the finger is down.
  virtual void OnMoved() {}

  void OnUpdate() override;

  Ref<GrindingJob> _job;

 private:
  void PressPerformed();
  void MovePerformed();
  void PressCanceled() { _input = false; }

  Sway _sway;
  float _moveSpeed = 2;    ///< A step goes this times the physics step of the way.
  float _minX = -0.0525f;  ///< The ends of the sway.
  float _maxX = 0.0525f;
  float _yAxisMoveRatio = 0;     ///< Sets how many steps a bud takes. Above 0.
  float _swipeThreshold = 0.3f;  ///< The sideways share of a move must be more than this.

  bool _isActivated = false;
  bool _input = false;  ///< A finger is down.
  Vec2 _inputStartPosition;
  Vec2 _inputEndPosition;
};

}  // namespace gc
