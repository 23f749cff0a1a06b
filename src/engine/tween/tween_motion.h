#pragma once

#include <type_traits>
#include <utility>

#include "engine/math/color.h"

namespace gc {

/// What a tween changes. The tween itself looks after time, easing and loops.
class TweenMotion {
 public:
  virtual ~TweenMotion() = default;

  /// Reads the start value. Called once, when the delay is over.
  virtual void Begin() {}
  /// `share` is 0 at the start and 1 at the end. Overshooting eases and incremental loops take it beyond
  /// both.
  virtual void Show(float share) = 0;
  /// The length of the way, which a speed-based tween asks for after `Begin`.
  virtual float Span() const { return 1; }
  /// A loop is about to start from the beginning.
  virtual void Restart() {}
};

/// Takes a float, vector or colour in a straight line from what `get` returns to a goal.
template <class Getter, class Setter>
class ValueMotion final : public TweenMotion {
 public:
  using Value = std::remove_cvref_t<std::invoke_result_t<Getter>>;

  ValueMotion(Getter get, Setter set, Value to) : _get(std::move(get)), _set(std::move(set)), _to(to) {}

  void Begin() override { _from = _get(); }
  // The goal is written as given: `from + (to - from)` may be a rounding error short of it.
  void Show(float share) override { _set(share == 1 ? _to : LerpUnclamped(_from, _to, share)); }
  float Span() const override {
    if constexpr (std::is_same_v<Value, Color>) {
      return glm::length((_to - _from).Rgba());
    } else {
      return glm::length(_to - _from);
    }
  }

 private:
  Getter _get;
  Setter _set;
  Value _from{};
  Value _to;
};

}  // namespace gc
