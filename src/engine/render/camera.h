#pragma once

#include "engine/render/view.h"
#include "engine/scene/component.h"

namespace gc {

class RenderTexture;

/// Looks along its object's forward axis and fills the screen. Its conversions need no GL.
///
/// A screen point is in the pixels of `Screen`, a viewport point runs from (0, 0) to (1, 1), both from the
/// bottom left; the z of either is the distance in front of the camera.
class Camera : public Component {
 public:
  /// The one that the world is drawn with: of the enabled cameras, the one enabled first. Empty when there is
  /// none.
  static Ref<Camera> Main();
  /// The enabled cameras that have a `TargetTexture`. None of them is ever the main one.
  static std::vector<Ref<Camera>> WithTargetTexture();

  void Describe(Fields& fields) override;

  const Lens& GetLens() const { return _lens; }
  void SetLens(const Lens& lens) { _lens = lens; }
  float OrthographicSize() const { return _lens.orthographicSize; }
  void SetOrthographicSize(float size) { _lens.orthographicSize = size; }
  /// Width over height.
  float Aspect() const;
  Color Background() const { return _background; }
  /// With a `textureSize`, what it draws into before each picture, in place of the screen. Else null.
  RenderTexture* TargetTexture() const { return _targetTexture.get(); }

  View GetView() const { return GetView(Aspect()); }
  View GetView(float aspect) const;

  Vec3 WorldToViewportPoint(Vec3 point) const { return GetView().ToViewport(point); }
  Vec3 ViewportToWorldPoint(Vec3 point) const { return GetView().FromViewport(point); }
  Vec3 WorldToScreenPoint(Vec3 point) const;
  Vec3 ScreenToWorldPoint(Vec3 point) const;
  /// Starts on the near plane.
  Ray ScreenPointToRay(Vec2 point) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Lens _lens;
  Color _background{1, 0.957f, 0.878f};
  int _textureSize = 0;  ///< Pixels each way.
  std::shared_ptr<RenderTexture> _targetTexture;
};

}  // namespace gc
