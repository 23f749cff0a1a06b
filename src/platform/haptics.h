#pragma once

namespace gc {

class Haptics {
 public:
  static constexpr int kLongPressFeedback = 0;
  static constexpr int kVirtualKeyFeedback = 1;

  virtual ~Haptics() = default;

  /// One short pulse of the kind that `key`, one of the constants above, names. Never blocks.
  virtual void PerformFeedback(int key) = 0;

  /// The device's plain, longer vibration. Never blocks.
  virtual void Vibrate() = 0;
};

}  // namespace gc
