#pragma once

#include "engine/render/camera.h"

namespace gc::JXToolbox::Behaviours {

/// Stretches an object, once, by how far the screen's shape differs from the one that it was made for.
class SceneObjectScalerByAspectRatio : public Component {
 public:
  Event<>& Configured() { return _configured.Opened; }

  void Describe(Fields& fields) override;
  void DoAfterConfigure(Action<> action) { _configured.WhenOpen(std::move(action)); }

 protected:
  void OnCreate() override;

 private:
  Vec2 _referenseAspectRatio{9, 16};  ///< Width and height.
  float _match = 0;                   ///< 0 stretches only the width, 1 only the height.
  Ref<SceneObject> _transform;        ///< Else its own object.
  Ref<Camera> _camera;                ///< Else the main one.
  Gate _configured;
};

}  // namespace gc::JXToolbox::Behaviours
