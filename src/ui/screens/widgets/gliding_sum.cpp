/*
 * Passes sums to a number animator that exists only after the first `Set`; until then both methods
 * here do nothing.
 */
#include "ui/screens/widgets/gliding_sum.h"

#include "foundations/extensions/kilo_formatter.h"

namespace gc {
namespace {

constexpr float kGlideSeconds = 0.5f;

}  // namespace

void GlidingSum::GlideTo(int money) {
  if (_animator) _animator->UpdateValue(money, kGlideSeconds);
}

void GlidingSum::Show(Label& label) const {
  // Rounded first, so fractions from the glide never reach the formatter.
  if (_animator) label.SetText(KiloFormatter::KiloFormat(RoundToInt(_animator->CurrentValue())));
}

}  // namespace gc
