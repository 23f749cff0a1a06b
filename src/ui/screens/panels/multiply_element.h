#pragma once

#include <array>

#include "engine/canvas/button.h"
#include "engine/tween/ease.h"

namespace gc {

class RewardedButtonBehaviour;

enum class BonusType { PointsBonus, BallReward };

/// A stretch of the gauge, in degrees anticlockwise, with its multiplier.
struct BonusArea {
  constexpr bool IsArrowInArea(float angle) const { return BonusAreaEnd <= angle && angle <= BonusAreaStart; }

  float BonusAreaStart;
  float BonusAreaEnd;
  gc::BonusType BonusType;
  int RewardAmount;
};

/// The swinging gauge of a won level. A video multiplies the pay by the area in which the arrow was stopped.
class MultiplyElement : public Component {
 public:
  using MultiplerDelegate = Action<float>;

  /// From left to right. Screens/Sprites/Gauge is drawn to them.
  static constexpr std::array<BonusArea, 4> bonusAreas{{{38, 20, BonusType::PointsBonus, 2},
                                                        {20, -10, BonusType::PointsBonus, 3},
                                                        {-10, -30, BonusType::PointsBonus, 4},
                                                        {-30, -38, BonusType::BallReward, 5}}};

  /// An edge belongs to the area on its left, and an angle outside them all to the nearest.
  static const BonusArea& AreaAt(float angle);

  void Describe(Fields& fields) override;

  /// `onComplete` gets the multiplier, which is 1 when the player declines.
  void Open(MultiplerDelegate onComplete);
  void MultiplyButtonPressed();
  void NoThanks();
  /// Holds the arrow where it is.
  void Stop();
  void Close(float multiplier);

 protected:
  void OnCreate() override;

 private:
  void Swing();
  Routine ShowNoThanksLater();
  void OnAdResulted(bool watched);

  Ref<Button> _multiplyButton;
  Ref<Button> _noThanksButton;
  Ref<SceneObject> _inputBlocker;
  Ref<SceneObject> _gauge;  ///< The arrow.
  Ease _easeType = Ease::InCubic;
  Ref<RewardedButtonBehaviour> _rewardedButton;
  float _startingRotation = 38;
  float _endingRotation = -38;
  MultiplerDelegate _multiplied;
};

}  // namespace gc
