#pragma once

#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"

namespace gc {

class MeshRenderer;

/// A value for each property of a `PoseBinding`. Poses blend number by number.
using ChannelValues = std::vector<Vec4>;

/// Ties the properties that an animator's clips drive to the objects that have them.
class PoseBinding {
 public:
  /// Where `property` stands in a pose. The first call for it finds its object below `root` and takes the
  /// rest value from it; one that is missing is reported, and left out from then on.
  int Bind(const AnimatedProperty& property, SceneObject& root);

  /// The pose that leaves everything as it was found.
  const ChannelValues& Rest() const { return _rest; }
  /// Passes over objects that have been destroyed.
  void Apply(const ChannelValues& pose) const;

 private:
  struct Target {
    /// Returns the rest value.
    Vec4 Attach(SceneObject& root);
    void Write(Vec4 value) const;

    AnimatedProperty property;
    Ref<SceneObject> object;
    Ref<MeshRenderer> renderer;
    int blendShape = 0;
    Vec3 restPosition;
    Quat restRotation;
    Vec3 restScale;
  };

  std::vector<Target> _targets;
  ChannelValues _rest;
};

}  // namespace gc
