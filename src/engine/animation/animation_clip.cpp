/*
 * Builds animation clips from YAML and samples them. Reading breaks each property into tracks of
 * one number each, checks that times rise, settles the length and, for a looping clip, extends the
 * curves over the seam. Sampling and event collection then map the time since the start onto a
 * lap, and rely on the order and the length that reading has established.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <cmath>

#include "engine/content/asset.h"

namespace gc {

GC_ASSET(AnimationClip);

namespace {

using Kind = AnimatedProperty::Kind;
using Track = AnimationClip::Track;

// The file's top level. Tracks and events stay raw nodes because their keys are names and times,
// which FromNode reads itself. The length is optional so that leaving it out differs from giving
// 0.
struct ClipFile {
  void Describe(Fields& fields) {
    fields.Add("length", length);
    fields.Add("loop", loop);
    fields.Add("tracks", tracks);
    fields.Add("events", events);
  }

  std::optional<float> length;
  bool loop = false;
  Node tracks;
  Node events;
};

/// A property, and the run of its numbers that one entry gives keys for.
struct Target {
  AnimatedProperty property;
  int firstAxis = 0;
  int axisCount = 1;
};

// Splits the key at its first dot. "move" covers axes 0 to 2, while "turn.y" covers axis 1 alone,
// as 'y' - 'x' is 1. The slot is kept only for material values.
Target ReadTarget(const Node& entry, const std::string& object, int slot) {
  const std::string& key = entry.Key();
  const std::size_t dot = key.find('.');
  const std::string head = key.substr(0, dot);
  const std::string tail = dot == std::string::npos ? "" : key.substr(dot + 1);

  for (const auto& [name, kind] :
       {std::pair{"move", Kind::Move}, {"turn", Kind::Turn}, {"scale", Kind::Scale}}) {
    if (key == name) return {{object, kind, "", 0}, 0, 3};
    if (head == name && (tail == "x" || tail == "y" || tail == "z"))
      return {{object, kind, "", 0}, tail[0] - 'x'};
  }
  if (key == "active") return {{object, Kind::Active, "", 0}};
  if (!tail.empty()) {
    if (head == "blendShape") return {{object, Kind::BlendShape, tail, 0}};
    if (head == "material") return {{object, Kind::MaterialFloat, tail, slot}};
    if (head == "materialColor") return {{object, Kind::MaterialColor, tail, slot}, 0, 4};
  }
  entry.Fail("expected move, turn, scale, active, blendShape.NAME, material.NAME or materialColor.NAME");
}

// Packs any kind of value into four numbers. A single number is read back from the first of them,
// whichever axis it is meant for.
Vec4 ReadKeyValue(const Node& node, const Target& target) {
  if (target.property.kind == Kind::Active) return Vec4(ReadAs<bool>(node) ? 1.0f : 0.0f);
  if (target.property.kind == Kind::MaterialColor) return ReadAs<Color>(node).Rgba();
  return target.axisCount == 3 ? Vec4(ReadAs<Vec3>(node), 0) : Vec4(ReadAs<float>(node));
}

/// Reads the time that `entry` stands under, which must come after `previous`.
float ReadTime(const Node& entry, float previous) {
  const float time = ReadAs<float>(entry.KeyAsScalar());
  // ReadTracks and FromNode pass -1 before the first key, which lets a key at 0 through; the test
  // against 0 then refuses a time such as -0.5.
  if (time < 0 || time <= previous) entry.Fail("times must rise from 0");
  return time;
}

// Accepts a map from times to values, or a bare value, which becomes one key at time 0. Either may
// stand inside 'linear', which must then be the only entry.
void ReadTracks(const Node& entry, const Target& target, std::vector<Track>& tracks) {
  const Node* linearKeys = entry.Find("linear");
  if (linearKeys && entry.Entries().size() > 1) entry.Fail("the keys go inside 'linear'");
  const Node& keyNodes = linearKeys ? *linearKeys : entry;

  std::vector<std::pair<float, Vec4>> keys;
  if (keyNodes.IsMap()) {
    for (const Node& key : keyNodes.Entries()) {
      keys.emplace_back(ReadTime(key, keys.empty() ? -1 : keys.back().first), ReadKeyValue(key, target));
    }
    if (keys.empty()) entry.Fail("expected at least one key");
  } else {
    keys.emplace_back(0.0f, ReadKeyValue(keyNodes, target));
  }

  for (int axis = 0; axis < target.axisCount; ++axis) {
    std::vector<Vec2> points;
    for (const auto& [time, value] : keys) points.emplace_back(time, value[axis]);
    // `axis` counts within the values read, and firstAxis shifts it to the property's own axis:
    // "turn.y" takes value[0] and stores it as axis 1. A "move" with two keys becomes three tracks
    // of two points.
    tracks.push_back(
        {target.property, target.firstAxis + axis, Curve(std::move(points), linearKeys != nullptr)});
  }
}

/// Repeats the keys a lap earlier and a lap later, so that the curve runs smoothly over the seam. A curve
/// with keys at both ends already says what happens there.
Curve Looped(const Curve& curve, float length) {
  const std::vector<Vec2>& keys = curve.Keys();
  // The keys must span less than a lap, or the shifted copies would meet or overlap. With a length
  // of 2, keys at 0.5 and 1.5 become -1.5, -0.5, 0.5, 1.5, 2.5 and 3.5.
  if (keys.size() < 2 || keys.back().x - keys.front().x >= length) return curve;

  std::vector<Vec2> laps;
  for (const float shift : {-length, 0.0f, length}) {
    for (const Vec2& key : keys) laps.emplace_back(key.x + shift, key.y);
  }
  return Curve(std::move(laps), curve.IsLinear());
}

// Steps from key to key instead of blending, as an on/off value has nothing in between. Before the
// first key it gives that key's value.
float LatestKeyValue(const Curve& curve, float time) {
  float value = curve.Keys().front().y;
  for (const Vec2& key : curve.Keys()) {
    if (key.x <= time) value = key.y;
  }
  return value;
}

}  // namespace

std::shared_ptr<AnimationClip> AnimationClip::FromNode(const Node& node) {
  const auto file = ReadAs<ClipFile>(node);
  auto clip = std::make_shared<AnimationClip>();

  for (const Node& object : file.tracks.Entries()) {
    // Looked up before the loop, so the slot applies to every entry of the object wherever it is
    // written.
    const Node* slot = object.Find("slot");
    for (const Node& entry : object.Entries()) {
      if (&entry == slot) continue;
      ReadTracks(entry, ReadTarget(entry, object.Key(), slot ? ReadAs<int>(*slot) : 0), clip->_tracks);
    }
  }
  for (const Node& event : file.events.Entries()) {
    const float previous = clip->_events.empty() ? -1 : clip->_events.back().time;
    clip->_events.push_back({ReadTime(event, previous), event.Scalar()});
  }

  // Taken before the curves are looped, since looping adds keys beyond the end of the clip.
  const float lastKeyTime = clip->LastKeyTime();
  clip->_length = file.length.value_or(lastKeyTime);
  if (clip->_length < lastKeyTime) node.At("length").Fail("the keys run on to {}", lastKeyTime);

  // A clip of length 0 never loops, which keeps Sample and CollectEvents from dividing by zero.
  clip->_loops = file.loop && clip->_length > 0;
  if (clip->_loops) {
    for (Track& track : clip->_tracks) track.curve = Looped(track.curve, clip->_length);
  }
  return clip;
}

float AnimationClip::Sample(const Track& track, double seconds) const {
  // The remainder is taken in double and narrowed afterwards, which keeps precision late in a long
  // run. At 5.5 seconds a looping clip of length 2 is sampled at 1.5.
  const auto time = static_cast<float>(_loops ? std::fmod(seconds, _length) : seconds);
  return track.property.kind == Kind::Active ? LatestKeyValue(track.curve, time) : track.curve.Evaluate(time);
}

void AnimationClip::CollectEvents(double from, double to, std::vector<std::string>& names) const {
  if (_events.empty()) return;

  // An event at the very end of the previous lap may still be due.
  const double firstLap = _loops ? std::max(0.0, std::floor(from / _length) - 1) : 0;
  const double lastLap = _loops ? std::floor(to / _length) : 0;
  // With length 1 and an event at 1, a call for [1, 1.1) starts at lap 0 and finds it there; lap 1
  // would put it at 2. A clip that does not loop has lap 0 alone.
  for (double lap = firstLap; lap <= lastLap; ++lap) {
    for (const TimedEvent& event : _events) {
      const double time = lap * _length + event.time;
      // The end is left out, so calls whose ranges join up report an event on the border once.
      if (from <= time && time < to) names.push_back(event.name);
    }
  }
}

float AnimationClip::LastKeyTime() const {
  // Event times rise, so the last entry is the latest.
  float last = _events.empty() ? 0 : _events.back().time;
  for (const Track& track : _tracks) last = std::max(last, track.curve.Keys().back().x);
  return last;
}

}  // namespace gc
