#include "engine/render/gpu/facing.h"

#include <gmock/gmock.h>

namespace gc::gpu {
namespace {

/// A run of 96 triangles that face +z and 96 that face -z, all in the plane z = 0, and a run of 8 that face
/// +x in the plane x = 0 and one with no area.
Mesh Fixture() {
  auto data = std::make_shared<MeshData>();
  const auto triangle = [&](Vec3 a, Vec3 b, Vec3 c) {
    for (const Vec3& corner : {a, b, c}) {
      data->indices.push_back(static_cast<std::uint32_t>(data->vertices.size()));
      data->vertices.push_back({.position = corner});
    }
  };
  for (int i = 0; i < 96; ++i) {
    const Vec3 at(static_cast<float>(i), 0, 0);
    triangle(at, at + Vec3(1, 0, 0), at + Vec3(0, 1, 0));
    triangle(at, at + Vec3(0, 1, 0), at + Vec3(1, 0, 0));
  }
  for (int i = 0; i < 8; ++i) {
    const Vec3 at(0, static_cast<float>(i), 0);
    triangle(at, at + Vec3(0, 1, 0), at + Vec3(0, 0, 1));
  }
  triangle({}, {}, {});
  data->sections.push_back({.indexCount = static_cast<std::uint32_t>(data->indices.size())});
  return Mesh(data);
}

TEST(FacingTest, KeepsWhatFacesTheEyeOrWouldWithinReach) {
  const Mesh mesh = Fixture();
  ASSERT_EQ(mesh.RunsOf(0).size(), 2U);

  struct Case {
    Vec4 eye;
    float reach;
    std::uint32_t first, second;  // Triangles kept in each run.
  };
  for (const auto& [eye, reach, first, second] : {
           Case{{3, 0, 5, 1}, 0, 96, 9},
           Case{{-0.5f, 0, 5, 1}, 0, 96, 1},     // Behind the plane x = 0.
           Case{{-0.5f, 0, 5, 1}, 0.6f, 96, 9},  // Not far enough behind it.
           Case{{3, 0, -5, 1}, 0, 96, 9},        // The other side of z = 0.
           Case{{0, 0, -1, 0}, 0, 96, 9},        // Far away, seeing x = 0 edge on.
           Case{{-1, 0, -0.001f, 0}, 0, 96, 1},  // Seeing z = 0 nearly edge on.
           Case{{-1, 0, -0.001f, 0}, 0.01f, 192, 1},
       }) {
    std::vector<std::uint32_t> kept = {7, 7, 7};
    std::vector<IndexRange> ranges;
    KeepFacing(mesh, 0, eye, reach, kept, ranges);

    ASSERT_EQ(ranges.size(), 2U);
    EXPECT_EQ(ranges[0].first, 3U);
    EXPECT_EQ(ranges[0].count, 3 * first)
        << "eye " << eye.x << " " << eye.y << " " << eye.z << " " << eye.w << " within " << reach;
    EXPECT_EQ(ranges[1].first, ranges[0].first + ranges[0].count);
    EXPECT_EQ(ranges[1].count, 3 * second)
        << "eye " << eye.x << " " << eye.y << " " << eye.z << " " << eye.w << " within " << reach;
    EXPECT_EQ(kept.size(), 3 + 3 * (first + second));
  }
}

}  // namespace
}  // namespace gc::gpu
