#pragma once

#include "engine/scene/component.h"

namespace gc {

/// All the light that falls on the world. On a sunlit table top the defaults add up to white, so that colours
/// show there as they were written.
struct Lighting {
  Vec3 direction{0.45f, -0.75f, 0.48f};  ///< Where the key light shines to.
  Color key{0.3f, 0.265f, 0.18f};
  Color sky{0.74f, 0.75f, 0.8f};     ///< On what faces up.
  Color floor{0.61f, 0.57f, 0.58f};  ///< On what faces down.
  float fill = 0.16f;                ///< White, on what faces the camera.
  float shadowStrength = 1;          ///< The share of the key light that a shadow takes.
  float contactShadowStrength = 1;   ///< The shade in creases, and round what stands on a surface.
};

/// Changes the lighting while it is enabled; the one enabled last wins. A scene needs none.
class Light : public Component {
 public:
  static Lighting Current();

  void Describe(Fields& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Lighting _lighting;  ///< Its direction is in the object's space.
};

}  // namespace gc
