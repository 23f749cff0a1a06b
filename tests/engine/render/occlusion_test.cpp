#include "engine/render/gpu/occlusion.h"

#include <gtest/gtest.h>

#include <vector>

namespace gc::gpu {
namespace {

/// A square 4 wide at z = 5, seen from the eye at the origin, which looks along +z.
std::array<Vec3, 4> Square(float z = 5, bool facesTheEye = true) {
  std::array<Vec3, 4> corners{Vec3(-2, -2, z), Vec3(2, -2, z), Vec3(2, 2, z), Vec3(-2, 2, z)};
  // Anticlockwise round +z faces away from the eye.
  if (facesTheEye) std::ranges::reverse(corners);
  return corners;
}

View Eye(bool orthographic = false) {
  return {Vec3(), Quat(), Lens{.orthographic = orthographic, .fieldOfView = 90, .orthographicSize = 10}, 1};
}

TEST(OcclusionTest, ABoxIsHiddenOnlyWhenWhollyBehindAndWithinTheOutline) {
  const struct {
    const char* name;
    Bounds box;
    bool isHidden;
  } cases[] = {
      {"behind, in the middle", Bounds::Around({0, 0, 10}, Vec3(1)), true},
      {"behind, and so smaller in the picture than it is", Bounds::Around({0, 0, 12}, Vec3(6)), true},
      {"behind, but past the edge", Bounds::Around({5, 0, 10}, Vec3(1)), false},
      {"behind, and larger than the outline", Bounds::Around({0, 0, 20}, Vec3(12)), false},
      {"through the square", Bounds::Around({0, 0, 5}, Vec3(1)), false},
      {"touching it from behind", {Vec3(-1, -1, 5), Vec3(1, 1, 6)}, false},
      {"in front", Bounds::Around({0, 0, 3}, Vec3(1)), false},
      {"nothing", Bounds(), false},
  };
  const std::vector<std::array<Vec3, 4>> rectangles{Square()};
  const Occlusion occlusion(Eye(), rectangles);
  for (const auto& test : cases) EXPECT_EQ(occlusion.Hides(test.box), test.isHidden) << test.name;
}

TEST(OcclusionTest, ARectangleHidesNothingFromBehindOrWhenThePictureCutsIt) {
  const Bounds behind = Bounds::Around({0, 0, 10}, Vec3(1));
  const auto hides = [&](const View& view, const std::array<Vec3, 4>& rectangle) {
    return Occlusion(view, std::vector{rectangle}).Hides(behind);
  };
  EXPECT_TRUE(hides(Eye(true), Square()));
  EXPECT_FALSE(hides(Eye(), Square(5, false)));
  EXPECT_FALSE(hides(Eye(true), Square(5, false)));
  // Its nearest corner before the near plane, and the far one past the far plane.
  std::array<Vec3, 4> tilted = Square();
  tilted[0].z = tilted[1].z = 0.05f;
  EXPECT_FALSE(hides(Eye(), tilted));
  EXPECT_FALSE(hides(Eye(), Square(500)));
  EXPECT_FALSE(Occlusion().Hides(behind));
}

}  // namespace
}  // namespace gc::gpu
