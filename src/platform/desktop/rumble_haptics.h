#pragma once

#include <cstdint>
#include <set>

#include "platform/haptics.h"

namespace gc {

/// Rumbles every game pad that can, also one that is plugged in later. Without a window it does nothing.
class RumbleHaptics : public Haptics {
 public:
  RumbleHaptics();
  ~RumbleHaptics() override;
  RumbleHaptics(const RumbleHaptics&) = delete;
  RumbleHaptics& operator=(const RumbleHaptics&) = delete;

  void PerformFeedback(int key) override;
  void Vibrate() override;

 private:
  void Rumble(float strength, std::uint32_t milliseconds);

  bool _isListening;
  std::set<std::int32_t> _openPads;  ///< SDL's instance ids.
};

}  // namespace gc
