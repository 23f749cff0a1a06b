#pragma once

#include <string_view>
#include <vector>

#include "engine/content/fields.h"

namespace gc {

/// A value over time, through keys. It is flat before the first key and after the last.
///
/// In content, as a field or a `.curve.yaml` asset: `0.5` (constant), `[[0, 0], [0.3, 1], [1, 0]]` (smooth,
/// and never overshooting a key) or `{linear: [[0, 0], [1, 1]]}`.
class Curve {
 public:
  static constexpr std::string_view kSuffix = ".curve.yaml";

  Curve() = default;
  explicit Curve(float constant) : _keys{{0, constant}} {}
  /// Each key is (time, value), in order of time.
  explicit Curve(std::vector<Vec2> keys, bool isLinear = false);

  /// 0 for a curve without keys.
  float Evaluate(float time) const;

  const std::vector<Vec2>& Keys() const { return _keys; }
  bool IsLinear() const { return _isLinear; }

 private:
  float SlopeAt(std::size_t key) const;

  std::vector<Vec2> _keys;
  bool _isLinear = false;
};

GC_DECLARE_FIELD_CODEC(Curve);

}  // namespace gc
