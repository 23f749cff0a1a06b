#pragma once

#include "engine/canvas/canvas_image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/row_layout.h"
#include "engine/render/mesh_renderer.h"

namespace gc::JXToolbox::Packages::InGameProfile {
inline namespace Behaviours {

/// A name with a flag. It is hidden until `OnGameStarted`. Any of its parts may be left out.
class InGameProfileElement : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetName(std::string name);
  void SetSprite(Asset<Sprite> sprite);
  /// Takes a nationality's flag and one of its names from the `ProfilePickerController`.
  void RandomizePlayerProfile();

  // For a game to subscribe to its own events.
  void OnGameStarted();
  void OnPanelOpened() {}

 protected:
  void OnCreate() override { SetShown(false); }

 private:
  void SetShown(bool isShown);
  void RebuildLayout();

  Ref<Label> _name;
  Ref<CanvasImage> _flag;
  Ref<CanvasImage> _flagOutline;
  Ref<RowLayout> _container;
  bool _randomizePlayerProfile = false;
};

/// Takes a colour from the `ProfilePickerController` each time it is enabled, and gives it to its targets.
class InGameProfileColorElement : public Component {
 public:
  struct MaterialTarget {
    void Describe(Fields& fields);

    Ref<MeshRenderer> Renderer;
    int MaterialIndex = 0;
  };

  void Describe(Fields& fields) override;

  Color GetColor() const { return _color; }

 protected:
  void OnEnable() override;

 private:
  std::vector<Ref<CanvasDrawable>> _colorTargetElements;
  std::vector<MaterialTarget> _rendererMaterialTargets;
  Color _color;
};

}  // namespace Behaviours
}  // namespace gc::JXToolbox::Packages::InGameProfile
