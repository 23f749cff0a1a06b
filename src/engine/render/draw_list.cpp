/*
 * Walks a tree of objects and gathers what their components draw, parents before children. Each
 * call of Add remembers where the lists stood, so that it can afterwards take back or merge just
 * what its own object and those below it added. Layers are not taken back.
 */
#include "engine/render/draw_list.h"

#include "engine/render/static_scenery.h"

namespace gc {

std::uint64_t MeshDraw::Signature() const {
  constexpr std::uint64_t kOddMixer = 0x9E3779B97F4A7C15;
  // The raw bytes are hashed, so even the smallest move of the matrix counts as a change of place.
  const std::uint64_t place =
      std::hash<std::string_view>()({reinterpret_cast<const char*>(&matrix), sizeof matrix});
  return ((place ^ Key()) * kOddMixer + mesh->Version()) * kOddMixer + IsTransparent();
}

void DrawList::Add(const SceneObject& object) {
  const std::size_t firstMesh = meshes.size();
  const std::size_t firstFlat = flats.size();
  const std::size_t firstLayer = layers.size();
  const std::size_t firstOccluder = occluders.size();
  StaticScenery* scenery = nullptr;

  for (const std::unique_ptr<Component>& component : object.Components()) {
    auto* drawable = dynamic_cast<Drawable*>(component.get());
    if (!drawable || !drawable->IsActiveAndEnabled() || drawable->IsDoomed()) continue;

    Guarded(drawable->Life(), [&] { drawable->AddTo(*this); });
    if (typeid(*drawable) == typeid(StaticScenery)) scenery = static_cast<StaticScenery*>(drawable);
  }
  // Read before the children add theirs, so a layer on a child does not hide this object.
  const bool isOnScreen = layers.size() > firstLayer;

  for (int i = 0; i < object.ChildCount(); ++i) {
    if (object.Child(i).IsActive()) Add(object.Child(i));
  }

  if (isOnScreen) {
    meshes.resize(firstMesh);
    flats.resize(firstFlat);
    occluders.resize(firstOccluder);
  } else if (scenery) {
    scenery->Merge(meshes, firstMesh);
  }
}

}  // namespace gc
