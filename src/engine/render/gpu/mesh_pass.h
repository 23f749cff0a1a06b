#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gpu/occlusion.h"
#include "engine/render/gpu/program.h"
#include "engine/render/light.h"

namespace gc::gpu {

/// How a lit surface finds itself in the shadow map. By default there are no shadows.
struct ShadowLookup {
  unsigned texture = 0;
  Mat4 toShadow;        ///< From the world to 0..1 across the shadowed region, and in depth.
  Vec2 shareOfMap;      ///< How much of the texture that region takes.
  float texelSize = 0;  ///< In the world.
};

/// Draws meshes through one view into the bound target, leaving out the runs of triangles that are not in it
/// or are hidden.
class MeshPass {
 public:
  enum class Output { Depth, Positions, Lit };
  /// Coarse meshes have half the sides to each circle, and are made when first drawn.
  enum class Detail { Fine, Coarse };

  MeshPass(const View& view, Output output, Detail detail = Detail::Fine, Occlusion occlusion = {})
      : _view(view), _output(output), _detail(detail), _occlusion(std::move(occlusion)) {}
  /// Leaves out what `occlusion` hides.
  MeshPass(const View& view, const Lighting& lighting, const ShadowLookup& shadows, Occlusion occlusion = {})
      : _view(view),
        _output(Output::Lit),
        _lighting(lighting),
        _shadows(shadows),
        _occlusion(std::move(occlusion)) {}

  /// Whether its occlusion hides the box, which then need not be drawn.
  bool Hides(const Bounds& box) const { return _occlusion.Hides(box); }
  /// Draws those of them that are opaque, in the order that is fastest.
  void DrawOpaque(std::span<const MeshDraw> draws);
  /// An error in its shader is reported, and the rest of the picture goes on.
  void Draw(const MeshDraw& draw);

 private:
  const Program& UseProgramFor(const MeshDraw& draw);
  void SetSharedUniforms(const Program& program) const;
  void DrawRuns(const MeshDraw& draw);
  Mesh& MeshOf(const MeshDraw& draw) const;
  float FarthestDepth(const Bounds& box) const;

  View _view;
  Output _output;
  Detail _detail = Detail::Fine;
  Lighting _lighting;
  ShadowLookup _shadows;
  Occlusion _occlusion;
  std::uint32_t _indicesSinceFlush = 0;
  std::vector<const Program*> _prepared;
  std::vector<std::pair<float, const Mesh::Run*>> _runs;
};

}  // namespace gc::gpu
