#pragma once

#include <unordered_map>
#include <unordered_set>

#include "engine/render/draw_list.h"

namespace gc {

/// Draws the opaque meshes on and below its object as one mesh for each material. The objects stay as they
/// are: one that moves, changes or is switched off is drawn by itself from then on, at the price of merging
/// the rest again.
class StaticScenery final : public Drawable {
 public:
  void AddTo(DrawList&) override {}
  /// For the renderer: replaces what it can of `draws`, from `first` on.
  void Merge(std::vector<MeshDraw>& draws, std::size_t first);

 private:
  void Rebuild(std::span<const MeshDraw> still);

  std::unordered_map<std::uint64_t, std::uint64_t> _signatures;  ///< Of what is merged, by key.
  std::unordered_set<std::uint64_t> _restless;
  std::unique_ptr<gpu::Mesh> _mesh;
  std::vector<MeshDraw> _merged;
};

}  // namespace gc
