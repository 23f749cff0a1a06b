#include "foundations/extensions/image_extensions.h"

#include "engine/scene/scene.h"

namespace gc::JXToolbox::Extensions::ImageExtensions {

CanvasImage& CreateMask(const CanvasImage& image) {
  // Without a rectangle of its own, the mask has the image's.
  SceneObject& object = Scene::Create(image.Object().Name() + "Mask", image.Object());
  object.SetTag("ImageMask");

  CanvasImage& mask = object.Add<CanvasImage>();
  mask.SetSprite(image.GetSprite());
  mask.SetType(image.Type());
  mask.SetCorner(image.Corner());
  mask.SetPreserveAspect(image.PreserveAspect());
  mask.SetColor(kBlack.WithAlpha(0.5f));
  return mask;
}

}  // namespace gc::JXToolbox::Extensions::ImageExtensions
