/*
 * Checks the small helpers on numbers, lists, vectors, objects and text, with values chosen at
 * their edges: ties, empty input, the smallest integers and bounds just met or missed. The tests
 * are independent of each other. Those about objects spawn them from short descriptions, often
 * with a scale or rotation, so that a helper that confuses local with world space gives a wrong
 * number.
 */
#include "engine/canvas/canvas_rect.h"
#include "foundations/extensions/color_codes.h"
#include "foundations/extensions/component_removal.h"
#include "foundations/extensions/image_extensions.h"
#include "foundations/extensions/kilo_formatter.h"
#include "foundations/extensions/list_extensions.h"
#include "foundations/extensions/math_extensions.h"
#include "foundations/extensions/rich_text_extensions.h"
#include "foundations/extensions/scene_object_extensions.h"
#include "foundations/extensions/transform_extensions.h"
#include "foundations/extensions/vector3_extensions.h"
#include "foundations/extensions/vector_extensions.h"
#include "foundations/random_int_distribute.h"
#include "support/engine_test.h"

namespace gc {
namespace {

using testing::ElementsAre;
using Extensions = EngineTest;

TEST_F(Extensions, KiloFormatCutsToOneDecimal) {
  // Below 10'000 in size the number is written in full, with a dot before the last three digits.
  // From there on it is cut, not rounded: 999'999 stays at 999.9K, and 10'099 loses its zero
  // decimal. The smallest integers are here because they have no positive counterpart in their own
  // type.
  const std::pair<std::int64_t, std::string_view> cases[] = {{0, "0"},
                                                             {999, "999"},
                                                             {1005, "1.005"},
                                                             {-9999, "-9.999"},
                                                             {-10'000, "-10K"},
                                                             {10'099, "10K"},
                                                             {10'100, "10.1K"},
                                                             {999'999, "999.9K"},
                                                             {1'000'000, "1M"},
                                                             {1'550'000, "1.5M"},
                                                             {999'999'999'999, "999.9B"},
                                                             {INT64_MIN, "-9223372T"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(KiloFormatter::KiloFormat(number), text);
  EXPECT_EQ(KiloFormatter::KiloFormat(INT32_MIN), "-2.1B");
}

TEST_F(Extensions, ListsAreIndexedByEndAndByIdentity) {
  using namespace ListExtensions;
  const std::vector list{7, 8, 7, 9};
  // The end index is left out: 1 to 3 takes the elements 1 and 2.
  EXPECT_THAT(Subset(list, 1, 3), ElementsAre(8, 7));
  EXPECT_TRUE(Subset(list, 3, 1).empty());
  EXPECT_EQ(TryGetValue(list, 4), std::nullopt);
  // Looks for the very element and not for an equal one, so this gives 2 although a 7 also stands
  // at 0. The literal 7 below is no element of the list.
  EXPECT_EQ(IndexOf(list, list[2]), 2);
  EXPECT_EQ(IndexOf(list, 7), -1);

  const std::vector<Ref<SceneObject>> objects{Scene::Create("A"), Scene::Create("B")};
  EXPECT_EQ(IndexOf(objects, Scene::FindObject("B")), 1);
}

TEST_F(Extensions, Geometry) {
  using namespace VectorExtensions;
  const std::vector<Vec3> points{{5, 0, 0}, {0, 2, 0}, {0, -2, 0}};
  // Two points are 2 away, and the earlier one wins.
  EXPECT_EQ(Closest({}, points), 1);
  EXPECT_EQ(Closest({}, {}), -1);
  EXPECT_THROW(MidPoint({}), EngineError);
  EXPECT_FLOAT_EQ(SignedDiference({}, {1, 9, 0}, {4, 0, 0}), 3);
  EXPECT_FLOAT_EQ(SignedDiference({}, {1, 0, 0}, {-1, 0, 0}), -2);
  EXPECT_THAT(PointTo({0, 0, 10}, {}, 3), IsNear(Vec3(0, 0, 7)));
  // Seen from the pivot the point is at (0, 0, 1). A quarter turn about y takes it to (1, 0, 0),
  // and adding the pivot gives (2, 0, 0).
  EXPECT_THAT(RotateAround({1, 0, 1}, 0, 90, 0, {1, 0, 0}), IsNear(Vec3(2, 0, 0)));
  EXPECT_THAT(Tangent(kRight), IsNear(kForward));
  // Halves go to the even neighbour: 0.5 to 0, 1.5 to 2 and -2.5 to -2.
  EXPECT_EQ(ToInt(Vec3(0.5f, 1.5f, -2.5f)), glm::ivec3(0, 2, -2));

  using MathExtensions::TryGetIntersectionPoint;
  // The lines have no ends: they meet beyond the length of the first direction and behind the
  // start of the second. Lines that pass each other at a distance, or run parallel, give nothing.
  EXPECT_THAT(TryGetIntersectionPoint({}, kRight * 2.0f, {3, 5, 0}, kUp).value(), IsNear(Vec3(3, 0, 0)));
  EXPECT_FALSE(TryGetIntersectionPoint({}, kRight, {3, 5, 1}, kUp));
  EXPECT_FALSE(TryGetIntersectionPoint({}, kRight, kUp, kRight));

  using SarovinExtensions::Vector3Extensions::ApproximatelyWithPercentage;
  EXPECT_TRUE(ApproximatelyWithPercentage({10, -1, 0}, {10.9f, -1, 0}, 0.1f));
  EXPECT_FALSE(ApproximatelyWithPercentage({10, -1, 0}, {10, -1.01f, 0}, 0.1f));
}

TEST_F(Extensions, AParentMovesToItsChildrenWithoutMovingThem) {
  SceneObject& parent =
      Spawn("{scale: 2, rotation: [0, 90, 0], children: [{position: [0, 0, 1]}, {position: [0, 2, 3]}]}");
  TransformExtensions::PutParentToChildrenOrigin(parent);
  // Scaled by 2 and turned by 90 degrees, the children stand at (2, 0, 0) and (6, 4, 0). The
  // parent goes to their middle, and the second child must still be at its old place.
  EXPECT_THAT(parent.Position(), IsNear(Vec3(4, 2, 0)));
  EXPECT_THAT(parent.Child(1).Position(), IsNear(Vec3(6, 4, 0)));

  TransformExtensions::DestroyChildren(parent);
  EXPECT_EQ(parent.ChildCount(), 0);
}

TEST_F(Extensions, FillAndFindObjects) {
  using namespace JXToolbox::Extensions;
  SceneObject& crate = Spawn("{tag: box, scale: 2, active: false}");
  const auto copies =
      ParentExtensions::FillWithObject({4, 1, 2}, crate, {10, 0, 0}, {1, 1, 2}, Spawn("scale: 4"));
  ASSERT_EQ(copies.size(), 2U);
  // A space of 4 by 1 by 2 is split in two along z, so each copy is 1 deep and the second lies
  // half a unit past the centre. The parent's scale of 4 must not show in the world scale.
  EXPECT_THAT(copies[1]->Position(), IsNear(Vec3(10, 0, 0.5f)));
  EXPECT_THAT(copies[1]->WorldScale(), IsNear(Vec3(4, 1, 1)));

  const Ref<SceneObject> root = crate;
  EXPECT_THAT(SceneObjectExtensions::FindObjectsWithTag("box"),
              ElementsAre(root, root, copies[0], copies[1]));
}

TEST_F(Extensions, ComponentsAreRemovedOneAtATime) {
  using namespace SarovinExtensions::SceneObjectExtensions;
  SceneObject& object = Spawn("RandomIntDistribute: [{}, {}, {}]");
  // The type is named twice and so takes two of the three components. The calls below find one
  // more and then none.
  DestroyComponents(object, {typeid(RandomIntDistribute), typeid(RandomIntDistribute)});
  EXPECT_TRUE(DestroyComponent<RandomIntDistribute>(object));
  EXPECT_FALSE(DestroyComponent<RandomIntDistribute>(object));
}

TEST_F(Extensions, AMaskLiesExactlyOverItsImage) {
  SceneObject& coin = Spawn(
      "{name: Coin, CanvasRect: {size: [80, 40], at: 9, pivot: 0}, CanvasImage: {sprite: UI/Sprites/Coin}}");
  const CanvasImage& mask = JXToolbox::Extensions::ImageExtensions::CreateMask(*coin.Get<CanvasImage>());
  EXPECT_EQ(mask.Object().Path(), "Coin/CoinMask");
  EXPECT_EQ(AreaOf(mask.Object()), AreaOf(coin));
  // The position is where the pivot lies, so an equal area with a different pivot would still fail
  // here.
  EXPECT_THAT(mask.Object().Position(), IsNear(coin.Position()));
}

TEST_F(Extensions, ColourCodesAndRichText) {
  using namespace SarovinExtensions::ColorExtensions;
  // Channels are held between 0 and 1 and then cut to whole steps of 255: 0.5 gives 127, or 7F,
  // and 0.999 gives 254, or FE.
  EXPECT_EQ(ToRGBAHex({2, 0.5f, -1, 0.999f}), "#FF7F00FE");
  EXPECT_EQ(HexToColor("#FF000080"), (Color{1, 0, 0, ToFloat(128)}));
  // One digit is left after the six of the colour, too few for an alpha, which stays at 1.
  EXPECT_EQ(HexToColor("0xff00007"), (Color{1, 0, 0, 1}));
  for (const char* text : {"#FF00", "FF00GG", ""}) EXPECT_THROW(HexToColor(text), EngineError) << text;

  // The alpha of 0 is not written into the tag.
  EXPECT_EQ(RichTextExtensions::Color("x", Color{1, 0.5f, 0, 0}), "<color=#FF7F00>x</color>");
  EXPECT_EQ(RichTextExtensions::Color("x", "f00"), "<color=#f00>x</color>");
  EXPECT_EQ(RichTextExtensions::Color("x", "LightBlue"), "<color=LightBlue>x</color>");
  // A code that is neither a known name nor a fitting hex number leaves the text without a tag.
  for (const char* code : {"pink", "", "#red", "#f000"}) EXPECT_EQ(RichTextExtensions::Color("x", code), "x");
  EXPECT_EQ(RichTextExtensions::AddValueToTag("<size=>", "5"), "<size=5>");
}

}  // namespace
}  // namespace gc
