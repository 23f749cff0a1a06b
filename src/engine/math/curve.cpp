/*
 * Evaluates curves through keys and converts them to and from content nodes. The constructor
 * insists on strictly rising times, and both the search in Evaluate and the divisions in SlopeAt
 * depend on that. Smooth curves are cubic between keys, with slopes worked out from the
 * neighbouring keys on demand.
 */
#include "engine/math/curve.h"

#include <algorithm>

#include "engine/content/asset.h"

namespace gc {

GC_ASSET(Curve);

Curve::Curve(std::vector<Vec2> keys, bool isLinear) : _keys(std::move(keys)), _isLinear(isLinear) {
  // Equal times are refused too, since SlopeAt would divide by their difference.
  const auto outOfOrder = [](Vec2 a, Vec2 b) { return a.x >= b.x; };
  if (std::ranges::adjacent_find(_keys, outOfOrder) != _keys.end()) Fail("a curve's times must rise");
}

float Curve::Evaluate(float time) const {
  if (_keys.empty()) return 0;
  // Put as a negation so that a time that is not a number also ends here. A curve with one key
  // never gets past these two returns.
  if (!(time > _keys.front().x)) return _keys.front().y;
  if (time >= _keys.back().x) return _keys.back().y;

  // The first key later than `time`. The returns above ensure that it exists and has a key before
  // it.
  const std::size_t next =
      std::ranges::upper_bound(_keys, time, {}, [](Vec2 key) { return key.x; }) - _keys.begin();
  const Vec2 from = _keys[next - 1];
  const Vec2 to = _keys[next];
  const float t = InverseLerp(from.x, to.x, time);
  if (_isLinear) return Lerp(from.y, to.y, t);

  // The slope terms of a cubic Hermite curve, which vanish at both keys. Slopes of 1 and 0 at t =
  // 0.5 give 0.125, which is then scaled by the time between the keys.
  const float bulge = t * (1 - t) * ((1 - t) * SlopeAt(next - 1) - t * SlopeAt(next));
  return Lerp(from.y, to.y, SmoothStep(t)) + bulge * (to.x - from.x);
}

float Curve::SlopeAt(std::size_t key) const {
  const auto slopeAfter = [this](std::size_t i) {
    return (_keys[i + 1].y - _keys[i].y) / (_keys[i + 1].x - _keys[i].x);
  };
  if (key == 0) return slopeAfter(0);
  if (key + 1 == _keys.size()) return slopeAfter(key - 1);

  // The harmonic mean, and flat at a peak: that is what keeps the curve between its keys.
  const float before = slopeAfter(key - 1);
  const float after = slopeAfter(key);
  // Slopes of 1 and 3 give 1.5, nearer the gentler one.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

void FieldCodec<Curve>::Read(const Node& node, Curve& value, const FieldContext&) {
  if (node.IsScalar()) {
    value = Curve(ReadAs<float>(node));
    return;
  }
  if (node.IsMap() && node.Entries().size() != 1) node.Fail("expected a list of keys, or only 'linear'");
  ReadAt(node, [&] {
    value = Curve(ReadAs<std::vector<Vec2>>(node.IsMap() ? node.At("linear") : node), node.IsMap());
  });
}

Node FieldCodec<Curve>::Write(const Curve& value, const FieldContext&) {
  // A constant is written as a list with its single key at time 0.
  if (!value.IsLinear()) return WriteValue(value.Keys());

  Node node = Node::Map();
  node.Set("linear", WriteValue(value.Keys()));
  return node;
}

}  // namespace gc
