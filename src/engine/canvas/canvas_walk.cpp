/*
 * Hands the look down the tree by value, so a modifier reaches its own object and those below it
 * but not its siblings. Modifiers are gathered before anything is visited, so their place among
 * the components does not matter.
 */
#include "engine/canvas/canvas_walk.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_model.h"

namespace gc {
namespace {

using Visitor = std::function<void(Component&, const CanvasLook&)>;

constexpr Vec3 kLumaWeights{0.3f, 0.59f, 0.11f};
constexpr float kGreyedShare = 0.85f;

bool IsWorking(const Component& component) { return component.IsActiveAndEnabled() && !component.IsDoomed(); }

void Walk(const SceneObject& object, CanvasLook look, bool isRoot, const Visitor& visit) {
  for (const auto& component : object.Components()) {
    const std::type_info& type = typeid(*component);
    // Tested before `IsWorking`, so even a disabled canvas cuts off its branch.
    if (!isRoot && type == typeid(Canvas)) return;
    if (!IsWorking(*component)) continue;

    if (type == typeid(CanvasModel) || (!isRoot && type == typeid(WorldCanvas)))
      return visit(*component, look);
    if (const auto* modifier = dynamic_cast<const ICanvasModifier*>(component.get())) modifier->Modify(look);
  }
  for (const auto& component : object.Components()) {
    if (IsWorking(*component)) visit(*component, look);
  }
  for (int i = 0; i < object.ChildCount(); ++i) {
    if (object.Child(i).IsActive()) Walk(object.Child(i), look, false, visit);
  }
}

}  // namespace

Color CanvasLook::Apply(Color color) const {
  Vec3 rgb = color.Rgb() * brightness;
  // Pure red has a luma of 0.3, so greyed it becomes 0.405 red with 0.255 green and blue.
  if (isGreyed) rgb = Lerp(rgb, Vec3(Dot(rgb, kLumaWeights)), kGreyedShare);
  return {rgb.r, rgb.g, rgb.b, color.a * alpha};
}

void WalkCanvas(const SceneObject& root, const Visitor& visit) { Walk(root, {}, true, visit); }

}  // namespace gc
