#pragma once

namespace gc {

/// How a motion spends its time. `In` starts gently, `Out` ends gently; `Back` and `Elastic` overshoot.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InBack,
  OutBack,
  InOutBack,
  OutElastic,
  OutBounce,
};

/// The share of the way done at `progress`, which is clamped to 0..1. Exactly 0 and 1 at the two ends.
float Eased(Ease ease, float progress);

}  // namespace gc
