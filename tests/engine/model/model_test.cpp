/*
 * Builds meshes from short YAML models and checks them by what can be measured: signed volume,
 * normals, bounds, triangle counts, colours and sections. Build parses a text under the name
 * Test.model.yaml, which fault messages must then contain, and returns the full mesh. Tests of the
 * coarse mesh keep the Model itself, since both meshes come from it. Expected volumes and bounds
 * follow from plain geometry, so a changed default of a shape shows up as a wrong number.
 */
#include "engine/model/model.h"

#include "support/engine_test.h"

namespace gc {
namespace {

using testing::ElementsAre;
using testing::Field;

class ModelTest : public EngineTest {
 protected:
  static MeshData Build(std::string_view yaml) {
    return Model(Node::ParseYaml(yaml, "Test.model.yaml")).Mesh();
  }

  /// Positive for a closed mesh whose triangles all face outward. It is measured from a point off every axis,
  /// so that a hole shows.
  static float Volume(const MeshData& mesh) {
    float volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
      const auto corner = [&](size_t k) {
        return mesh.vertices[mesh.indices[i + k]].position + Vec3(3, 5, 7);
      };
      // A sixth of the triple product is the signed volume of the tetrahedron between the triangle
      // and the origin. In a closed mesh the parts outside the solid cancel out, and the shift of
      // the corners with them.
      volume += Dot(corner(0), Cross(corner(1), corner(2))) / 6;
    }
    return volume;
  }

  static int NormalsAgainstTheirFace(const MeshData& mesh) {
    int count = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
      const auto corner = [&](size_t k) { return mesh.vertices[mesh.indices[i + k]]; };
      const Vec3 face =
          Cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
      // The comparison is negated so that a NaN, which a triangle without area gives, is counted
      // as well. The bound of 0.2 lets a smooth normal lean about 78 degrees away from its face.
      for (size_t k = 0; k < 3; ++k) count += !(Dot(glm::normalize(face), corner(k).normal) > 0.2f);
    }
    return count;
  }

  static std::string ColorNearest(const MeshData& mesh, Vec3 place) {
    return std::ranges::min(mesh.vertices, {}, [&](const Vertex& v) { return Distance(v.position, place); })
        .color.ToHex();
  }
};

TEST_F(ModelTest, SolidsAreClosedAndFaceOutward) {
  // The capsule is a sphere of 4/3 pi and a cylinder of height 4 - 2 = 2, so 10/3 pi. The lathe is
  // 8 pi less a hollow of pi, times 270 / 360, so 5.25 pi. The tapered box shrinks its section
  // from 1 to 0.25, so 3 * (1 + 0.5 + 0.25) / 3 = 1.75.
  const std::pair<const char*, float> solids[] = {
      {"{box: [1, 2, 3]}", 6},
      {"{box: 2, round: 1}", 4 * kPi / 3},
      {"{box: [1, 2, 3], round: 0.05}", 6},
      {"{sphere: [1, 2, 0.5]}", 4 * kPi / 3},
      {"{sphere: 1, arc: 90}", kPi / 3},
      {"{dome: 1}", 2 * kPi / 3},
      {"{capsule: [1, 4]}", 10 * kPi / 3},
      {"{cylinder: [1, 2], round: 0.05}", 2 * kPi},
      {"{cone: [1, 0, 3]}", kPi},
      {"{torus: [2, 0.5], arc: 180}", kPi * kPi / 2},
      {"{lathe: [[0, 1], [1, 1], [1, 2], [2, 2], [2, 0], [0, 0]], arc: 270}", 5.25f * kPi},
      {"{extrude: [[0, 0], [0, 3], [1, 3], [1, 1], [2, 1], [2, 3], [3, 3], [3, 0]], depth: 2, round: 0.05}",
       14},
      {"{extrude: [[0, -1], [1, 0], [0, 1]], symmetric: true, smooth: true, depth: 1}", kPi},
      {"{extrude: [[0, 0], [2, 0], [2, 2], [0, 2]], corners: 0.1, depth: 1, round: 0.02}", 4},
      {"{tube: [[0, 0, 0], [0, 0, 3]], radius: [1, 0.5], ends: flat}", 1.75f * kPi},
      {"{tube: [[0, 0, 0], [3, 0, 0], [3, 3, 0]], radius: 0.5, round: 1}", 4.94f},
      {"{tube: [[2, 0, 0], [0, 2, 0], [-2, 0, 0], [0, -2, 0]], radius: 0.5, smooth: true, closed: true}",
       kPi * kPi},
      {"{box: 1, at: [2, 2, 0], scale: [-1, 1, 1], mirror: [x, y], flat: true}", 4},
      {"{box: [1, 4, 0.5], bend: 90}", 2},
      {"{box: [1, 3, 1], taper: 0.5, twist: 20, slices: 24}", 1.75f},
      {"{sphere: 1, lumps: [0.05, 0.5]}", 4 * kPi / 3},
      {"{box: 1, inside: true}", -1},
  };
  for (const auto& [yaml, volume] : solids) {
    const MeshData mesh = Build(yaml);
    // The 3% leaves room for flat facets and bevels; the box turned inside out has a negative
    // volume, hence the absolute value.
    EXPECT_NEAR(Volume(mesh), volume, std::abs(volume) * 0.03f) << yaml;
    EXPECT_EQ(NormalsAgainstTheirFace(mesh), 0) << yaml;
  }
}

TEST_F(ModelTest, ABevelWiderThanATipLeavesTheNotchesOpen) {
  const MeshData star = Build(R"(
extrude: [[0, 0.2], [0.05, 0.07], [0.19, 0.06], [0.08, -0.03], [0.12, -0.16], [0, -0.09]]
symmetric: true
corners: 0.02
round: 0.02
depth: 0.06
detail: 3
)");
  // An inset outline that crosses itself in a narrow tip would turn triangles over, and their
  // normals would then disagree with the face.
  EXPECT_EQ(NormalsAgainstTheirFace(star), 0);
}

TEST_F(ModelTest, PartsAreShapedThenCopiedThenPlaced) {
  // In the first case the box on its base is scaled to 4 x 2 x 2, turned so that the 4 lies along
  // z, then moved to x = 5. In the second the copies stand at 0, 4 and 8 and are lifted together.
  // A grid is centred, so three at step 4 stand at -4, 0 and 4. The plane of length pi bends into
  // a half circle of radius 1.
  const std::tuple<const char*, Vec3, Vec3> cases[] = {
      {"{box: [2, 1, 1], base: true, scale: 2, turn: [0, 90, 0], at: [5, 0, 0]}", {4, 0, -2}, {6, 2, 2}},
      {"{box: 2, repeat: {count: 3, step: [4, 0, 0]}, at: [0, 1, 0]}", {-1, 0, -1}, {9, 2, 1}},
      {"{box: 2, grid: {count: [3, 1, 2], step: 4}}", {-5, -1, -3}, {5, 1, 3}},
      {"{box: 2, ring: {count: 3, radius: 4, arc: 180, axis: z}}", {-5, -1, -1}, {5, 5, 1}},
      {"{parts: [{box: 2, at: [3, 0, 0], mirror: x}], at: [10, 0, 0]}", {6, -1, -1}, {14, 1, 1}},
      {"{box: 2, keep: {y: [0.5, 9]}}", {-1, 0.5f, -1}, {1, 1, 1}},
      {"{plane: [2, 3.14159], bend: {angle: 180, along: z, toward: y}}", {-1, 0, -1}, {1, 1, 1}},
  };
  for (const auto& [yaml, min, max] : cases) {
    const Bounds bounds = Build(yaml).bounds;
    EXPECT_THAT(bounds.min, IsNear(min)) << yaml;
    EXPECT_THAT(bounds.max, IsNear(max)) << yaml;
  }
}

TEST_F(ModelTest, ScatterDependsOnItsSeedAlone) {
  const auto corner = [](int seed) {
    return Build(fmt::format("{{box: 0.1, scatter: {{count: 5, ball: 2, seed: {}}}}}", seed)).bounds.max;
  };
  EXPECT_EQ(corner(1), corner(1));
  EXPECT_NE(corner(1), corner(2));
}

TEST_F(ModelTest, DetailFollowsSizeUnlessItIsSet) {
  const auto triangles = [](const char* yaml) { return Build(yaml).indices.size() / 3; };
  // 6 faces of 2 triangles, 12 edges of 2 and 8 corners of 1 make 44, so a bevel this small gets a
  // single step.
  EXPECT_EQ(triangles("{box: 1, round: 0.01}"), 44);
  EXPECT_EQ(triangles("{sphere: 1, sides: 4}"), 8);
  EXPECT_LT(triangles("{sphere: 0.02}"), 40);
  // Detail goes by the final size, with the scale of the enclosing part included.
  EXPECT_EQ(triangles("{parts: [{sphere: 0.02}], scale: 10}"), triangles("{sphere: 0.2}"));
  EXPECT_LT(triangles("{parts: [{sphere: 0.2}], detail: 0.5}") * 3, triangles("{sphere: 0.2}"));
}

TEST_F(ModelTest, TheCoarseMeshHalvesTheSidesOfCirclesAndKeepsWhatMakesAShape) {
  const auto triangles = [](const char* yaml) {
    const Model model(Node::ParseYaml(yaml, "Test.model.yaml"));
    return std::pair(model.Mesh().indices.size() / 3, model.CoarseMesh().indices.size() / 3);
  };
  // An open cylinder has two triangles to a side. 26 sides are halved to 13, 12 stop at 8 instead
  // of 6, and 6 stay as they are.
  const std::tuple<const char*, size_t, size_t> cases[] = {
      {"{cylinder: [1, 1], sides: 26, ends: open}", 52, 26},
      {"{cylinder: [1, 1], sides: 12, ends: open}", 24, 16},
      {"{cylinder: [1, 1], sides: 6, ends: open}", 12, 12},
      {"{box: 1}", 12, 12},
  };
  for (const auto& [yaml, full, coarse] : cases) EXPECT_EQ(triangles(yaml), std::pair(full, coarse)) << yaml;
  const auto [sphere, coarseSphere] = triangles("{sphere: 0.3}");
  EXPECT_LT(coarseSphere * 3, sphere);

  const Model model(Node::ParseYaml(
      "{slots: [green], parts: [{sphere: 1, material: green, morph: {Big: {scale: 2}}}, {cylinder: [1, 1]}]}",
      "Test.model.yaml"));
  const MeshData& coarse = model.CoarseMesh();
  EXPECT_THAT(coarse.sections,
              ElementsAre(Field(&MeshSection::slot, "green"), Field(&MeshSection::slot, "")));
  ASSERT_THAT(coarse.blendShapes, ElementsAre(Field(&BlendShape::name, "Big")));
  EXPECT_EQ(coarse.blendShapes[0].positionOffsets.size(), coarse.vertices.size());
  EXPECT_NEAR(coarse.bounds.max.y, model.Mesh().bounds.max.y, 1e-4f);
}

TEST_F(ModelTest, ACoarseStandInTakesThePlaceOfItsPartOnlyInTheCoarseMesh) {
  const auto triangles = [](const MeshData& mesh) { return mesh.indices.size() / 3; };
  const Model model(Node::ParseYaml(R"(
parts:
  - {sphere: 1, material: green, coarse: false}
  - {sphere: 1, at: [3, 0, 0], coarse: {box: 0.5, at: [3, 0, 0]}}
  - {box: 1, at: [6, 0, 0]}
)",
                                    "Test.model.yaml"));
  EXPECT_GT(triangles(model.Mesh()), 100);
  EXPECT_EQ(triangles(model.CoarseMesh()), 24);
  // The slot that the coarse mesh no longer uses is still there, so that sections match.
  EXPECT_THAT(model.CoarseMesh().sections,
              ElementsAre(Field(&MeshSection::slot, "green"), Field(&MeshSection::slot, "")));
  // 3 - 0.5 / 2 = 2.75, where the full sphere would reach 2.
  EXPECT_NEAR(model.CoarseMesh().bounds.min.x, 2.75f, 1e-4f);

  // A stand-in that needs a section of its own cannot stand in, and the fault is told.
  const Model apart(Node::ParseYaml("{sphere: 1, coarse: {box: 1, material: glass}}", "Test.model.yaml"));
  EXPECT_EQ(&apart.CoarseMesh(), &apart.Mesh());
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Test.model.yaml:1")));
}

TEST_F(ModelTest, PaintIsInheritedAndTheOutermostPaletteHolds) {
  WriteContent("Test/Arm.model.yaml", R"(
palette: {skin: "#111111"}
parts: [{box: 0.1, color: skin@0.2}, {box: 0.1, at: [0, 1, 0], shade: 0.4}]
)");
  const MeshData mesh = Build(R"(
- {model: Test/Arm, palette: {skin: "#00FF00"}, color: "#FF0000"}
- {box: 0.1, at: [5, 0, 0], grid: {count: [2, 2, 1], step: 2}, colors: [black, white]}
- {box: [0.1, 2, 0.1], at: [9, 0, 0], slices: 2, gradient: [black, "#0000FF", white]}
)");
  // The outer palette replaces skin, the part's own colour beats the inherited red, and @0.2 gives
  // an alpha of 0.2 * 255 = 51 = 0x33.
  EXPECT_EQ(ColorNearest(mesh, {0, 0, 0}), "#00FF0033");
  // With no colour of its own this box inherits the red, and 255 * 0.4 = 102 = 0x66.
  EXPECT_EQ(ColorNearest(mesh, {0, 1, 0}), "#660000FF");
  // The copies alternate like a chessboard: white here and black above it, where counting row by
  // row would give white again.
  EXPECT_EQ(ColorNearest(mesh, {6, -1, 0}), "#FFFFFFFF");
  EXPECT_EQ(ColorNearest(mesh, {6, 1, 0}), "#000000FF");
  // Two slices put vertices at half height, where the middle colour falls.
  EXPECT_EQ(ColorNearest(mesh, {9, 0, 0}), "#0000FFFF");
}

TEST_F(ModelTest, EachSlotIsOneSection) {
  const MeshData mesh = Build(
      "{slots: [green], parts: [{box: 1}, {material: green, parts: [{box: 1}, {plane: 1, material: glass}]}, "
      "{box: 1}]}");
  // A box has 36 indices. The declared slot green comes first, the first and last box share the
  // unnamed section, and glass, which is not declared, follows at 36 + 72 = 108.
  EXPECT_THAT(mesh.sections, ElementsAre(testing::FieldsAre("green", 0, 36), testing::FieldsAre("", 36, 72),
                                         testing::FieldsAre("glass", 108, 6)));
}

TEST_F(ModelTest, BlendShapesKeepThePointsOfTheRestShape) {
  MeshData mesh = Build(R"(
- {cylinder: [0.5, 0], base: true, morph: {Risen: {cylinder: [2, 1]}}}
- {box: [1, 1, 0.2], at: [5, 0, 0], morph: {Curled: {bend: 90}, Risen: {at: [5, 3, 0]}}}
)");
  ASSERT_THAT(mesh.blendShapes,
              ElementsAre(Field(&BlendShape::name, "Curled"), Field(&BlendShape::name, "Risen")));
  // The bounds take in the blend shapes: the box raised to 3 ends at 3.5.
  EXPECT_NEAR(mesh.bounds.max.y, 3.5f, 1e-4f);
  for (size_t i = 0; i < mesh.vertices.size(); ++i)
    mesh.vertices[i].position += mesh.blendShapes[1].positionOffsets.at(i);
  // With Risen applied in full, the flat disc is a cylinder of radius 2 and height 1, so 4 pi, and
  // the box keeps its 0.2.
  EXPECT_NEAR(Volume(mesh), 4 * kPi + 0.2f, 0.2f);
}

TEST_F(ModelTest, BlendShapesMayChangeWhatWouldChangeTheTessellation) {
  // Built on their own, targets like these could get another number of vertices, or be cut away
  // like the sphere moved below the kept range. The offsets still have to match the vertices of
  // the rest shape one to one.
  for (const char* yaml : {
           "{box: 0.1, morph: {A: {box: 3, round: 1}}}",
           "{cone: [1, 0, 1], morph: {A: {cone: [0, 1, 1], arc: 90, round: 0.1}}}",
           "{extrude: [[0, 0], [1, 0], [1, 1], [0, 1]], morph: {A: {extrude: [[0, 0], [0, 1], [0.1, 0.1], "
           "[1, 0]], round: 0.1, depth: 1}}}",
           "{tube: [[0, 0, 0], [0, 1, 0], [0, 2, 0]], radius: 0.1, smooth: true, morph: {A: {tube: [[0, 0, "
           "0], [2, 1, 0], [0, 2, 1]]}}}",
           "{keep: {y: [0, 9]}, flat: true, twist: 60, parts: [{sphere: 1, morph: {A: {at: [0, -5, 0]}}}]}",
       }) {
    const MeshData mesh = Build(yaml);
    EXPECT_THAT(
        mesh.blendShapes.at(0).positionOffsets,
        testing::AllOf(testing::SizeIs(mesh.vertices.size()), testing::Each(testing::Truly(IsFinite))))
        << yaml;
  }
}

TEST_F(ModelTest, FaultsNameLineAndField) {
  WriteContent("Test/Loop.model.yaml", "{model: Test/Loop}");
  const std::pair<const char*, const char*> faults[] = {
      {"{box: 1, colour: leaf}", "colour"},
      {"{sphere: 1, depth: 2}", "depth"},
      {"{box: 1, sphere: 1}", "sphere"},
      {"{box: 1, color: leaf, gradient: [leaf, sun]}", "gradient"},
      {"{at: [0, 1, 0]}", "expected a shape"},
      {"{cylinder: [1, -2]}", "cylinder"},
      {"{extrude: [[0, 0], [1, 1]]}", "at least 3"},
      {"{tube: [[0, 0, 0], [0, 1, 0]]}", "radius"},
      {"{box: 1, ring: {count: 0}}", "count"},
      {"{box: 1, ring: {count: 2, step: 1}}", "step"},
      {"{box: 1, palette: {skin: leaf}, color: skin+x}", "color"},
      {"{lathe: [[1, 0], [1, 1]], morph: {A: {lathe: [[1, 0], [2, 1], [1, 2]]}}}", "as many points"},
      {"{model: Test/Missing}", "Test/Missing"},
      {"{box: 1, coarse: true}", "coarse"},
      {"{box: 1, coarse: {box: 1, colour: leaf}}", "colour"},
  };
  for (const auto& [part, word] : faults) {
    const auto build = [yaml = fmt::format("- {{box: 1}}\n- {}", part)] { Build(yaml); };
    EXPECT_THAT(build, FailsWith("Test.model.yaml:2")) << part;
    EXPECT_THAT(build, FailsWith(word)) << part;
  }
  EXPECT_THAT([] { Build("{model: Test/Loop}"); }, FailsWith("Test/Loop"));
}

}  // namespace
}  // namespace gc
