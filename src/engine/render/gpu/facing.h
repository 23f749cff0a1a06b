#pragma once

#include <unordered_map>

#include "engine/render/draw_list.h"
#include "engine/render/gpu/handle.h"
#include "engine/render/gpu/mesh.h"

namespace gc::gpu {

/// Where a run's triangles lie among the indices that are drawn.
struct IndexRange {
  std::uint32_t first = 0;
  std::uint32_t count = 0;
};

/// The triangles of each run of a section that face an eye at `eye`, given in the mesh's own space, or that
/// would face it were it moved by up to `reach`. With w = 0 the eye is infinitely far that way, and `reach`
/// is an angle in radians. The triangles are appended to `kept`, and `ranges` gets one entry for each run of
/// the section, in order.
void KeepFacing(const Mesh& mesh, int section, Vec4 eye, float reach, std::vector<std::uint32_t>& kept,
                std::vector<IndexRange>& ranges);

/// Keeps the triangles of each section that face the eye in an index buffer of their own, so that a software
/// rasteriser does not work out the vertices and the setup of the half that it would cull. A section's buffer
/// is made again when the eye moves as the mesh sees it, and forgotten once the section goes undrawn.
class FacingTriangles {
 public:
  struct Kept {
    const Handle* indices;
    std::span<const IndexRange> ranges;  ///< One for each of the section's runs.
  };

  /// Null where a section is too small to be worth it, and the GPU's culling alone will do.
  std::optional<Kept> Of(const MeshDraw& draw, Vec4 eyeInWorld);
  /// Counts a picture, and forgets the sections that have not been asked for lately.
  void EndPicture();

 private:
  struct Entry {
    std::uint64_t version = 0;  ///< The mesh's, which tells the mesh and its shape.
    Vec4 eye;
    float reach = 0;  ///< How far the eye may move from `eye` before the triangles are picked again.
    Handle indices;
    std::uint32_t capacity = 0;  ///< Of `indices`.
    std::vector<IndexRange> ranges;
    int picturesUnused = 0;
  };
  /// By the drawn section.
  std::unordered_map<std::uint64_t, Entry> _entries;
};

}  // namespace gc::gpu
