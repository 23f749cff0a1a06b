#pragma once

#include <unordered_map>

#include "engine/render/gpu/mesh_pass.h"
#include "engine/render/gpu/shadow_region.h"

namespace gc::gpu {

/// The key light's soft shadows. The depth of what stands still is drawn once and kept; only what moves is
/// drawn over it each frame, and only that part of the map is blurred again.
class ShadowMap {
 public:
  ShadowMap();

  ShadowLookup Update(std::span<const MeshDraw> draws, const View& view, const Occlusion& occlusion,
                      Vec3 lightDirection);

 private:
  struct Caster {
    std::uint64_t signature = 0;
    int wait = 0;  ///< The pictures for which it has yet to stand still before it may be kept.
    bool isKept = false;
    bool isPresent = false;
  };

  enum class Change {
    None,
    Kept,   ///< The kept depth has to be drawn again.
    Scene,  ///< And the camera may be looking at something else.
  };

  /// Follows the casters from the last picture to this.
  Change Track(std::span<const MeshDraw> draws);
  void Aim();
  void DrawKept(std::span<const MeshDraw> draws, const View& light);
  /// Returns the part of the map that has changed.
  PixelBox DrawMoving(std::span<const MeshDraw> draws, const View& light, bool everything);
  void Blur(PixelBox box);

  bool _isSupported;
  ShadowRegion _region;
  std::optional<View> _lightView;
  PixelBox _used;  ///< The part of the textures that the region is mapped to.
  ShadowLookup _lookup;

  std::unordered_map<std::uint64_t, Caster> _casters;
  int _picturesSinceKept = 0;
  std::uint64_t _movingSignature = 0;
  Bounds _movingBounds;  ///< In texels.

  Target _kept{Target::Colors::None, Target::Depth::Yes};
  Target _depth{Target::Colors::None, Target::Depth::Yes};
  Target _halfBlurred{Target::Colors::Floats, Target::Depth::No};
  Target _moments{Target::Colors::Floats, Target::Depth::No};
};

}  // namespace gc::gpu
