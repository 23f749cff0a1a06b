#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/curve.h"

namespace gc {

/// One thing about one object that clips can drive.
struct AnimatedProperty {
  enum class Kind { Move, Turn, Scale, Active, BlendShape, MaterialFloat, MaterialColor };

  std::string object;  ///< Found below the animator's object; "." is that object itself.
  Kind kind = Kind::Move;
  std::string name;  ///< Of the blend shape or the material's value.
  int slot = 0;      ///< Which of the renderer's materials.

  bool operator==(const AnimatedProperty&) const = default;
};

/// Keyframes for objects that it knows only by name, so that one clip serves many figures. See
/// docs/animation.md.
class AnimationClip {
 public:
  /// The keys of one number of a property: an axis, a colour channel, or its only one.
  struct Track {
    AnimatedProperty property;
    int axis = 0;
    Curve curve;
  };

  static constexpr std::string_view kSuffix = ".clip.yaml";
  static std::shared_ptr<AnimationClip> FromNode(const Node& node);

  /// Seconds; 0 for a still pose.
  float Length() const { return _length; }
  const std::vector<Track>& Tracks() const { return _tracks; }

  /// A track's value that long after the clip began. Past its end a clip loops, or holds its last pose.
  float Sample(const Track& track, double seconds) const;
  /// Appends the names of the events in [from, to), in order.
  void CollectEvents(double from, double to, std::vector<std::string>& names) const;

 private:
  struct TimedEvent {
    float time = 0;
    std::string name;
  };

  float LastKeyTime() const;

  float _length = 0;
  bool _loops = false;
  std::vector<Track> _tracks;
  std::vector<TimedEvent> _events;
};

}  // namespace gc
