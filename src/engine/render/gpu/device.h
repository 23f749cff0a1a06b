#pragma once

#include "engine/render/gpu/program.h"
#include "engine/render/gpu/world_pass.h"
#include "engine/render/render.h"

namespace gc::gpu {

/// What the renderer keeps for as long as its GL context lives.
struct Device {
  /// That of the current context.
  static Device& Get();

  Programs programs;
  WorldPass world;
  Target picture{Target::Colors::Rgba, Target::Depth::No};
  Texture white{Image(1, 1, Color32::From(kWhite))};
  Handle flatLayout{Handle::Kind::VertexArray};
  Handle flatVertices{Handle::Kind::Buffer};
  Render::Stats stats;
};

enum class Blending {
  Replace,
  Straight,
  Premultiplied,
  Masking,  ///< Premultiplied, and takes its cover out of the target's alpha.
  Additive,
};
void SetBlending(Blending blending);

enum class DepthUse { None, Test, TestAndWrite };
void SetDepth(DepthUse use);

/// Runs the program in use over a viewport, or over the part of it that lies `within` a box.
void DrawPass(Viewport viewport, Blending blending, std::optional<PixelBox> within = {});

}  // namespace gc::gpu
