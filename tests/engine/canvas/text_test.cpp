/*
 * Checks how rich text splits into styled characters and how a label lays them out in its box. The
 * rich text tests call the parser alone, while the label tests spawn a scene object and read the
 * finished layout.
 */
#include "engine/canvas/canvas_rect.h"
#include "engine/canvas/label.h"
#include "support/engine_test.h"

namespace gc {
namespace {

std::u32string CodesOf(std::string_view text) {
  std::u32string codes;
  for (const StyledCharacter& character : ParseRichText(text)) codes += character.code;
  return codes;
}

TEST(RichTextTest, TagsNest) {
  const auto text =
      ParseRichText("<color=#f00>a<B><color=LightBlue><size=40>b</size></color></b><i>c</i></color>d");
  ASSERT_EQ(text.size(), 4U);
  EXPECT_EQ(text[1].color, Color::FromHex("#ADD8E6"));
  EXPECT_TRUE(text[1].bold && text[1].size == 40 && !text[1].italic);
  // Closing the inner colour brings back the outer red, not the default; d lies outside both and
  // has none.
  EXPECT_EQ(text[2].color, Color::FromHex("#FF0000"));
  EXPECT_TRUE(text[2].italic && !text[2].bold && !text[2].size);
  EXPECT_FALSE(text[3].color);
}

TEST(RichTextTest, WhatIsNoTagIsShown) {
  EXPECT_EQ(CodesOf("1 < 2 <b>x</b> </i><color=pink><size=><"), U"1 < 2 x </i><color=pink><size=><");
  // The two bytes of an unfinished three-byte sequence become one U+FFFD and the ! after them
  // survives; 0xFF gets a mark of its own.
  EXPECT_EQ(CodesOf("é€\xE2\x82!\xFF"), U"é€\uFFFD!\uFFFD");
}

using LabelTest = EngineTest;

TEST_F(LabelTest, WrapsShrinksAndAlignsWithinItsBox) {
  const struct {
    const char* label;
    int lines;
    bool isShrunk;
  } cases[] = {
      {"text: Tap", 1, false},
      {"text: Tap the jar now", 2, false},
      {"text: Tap the jar now, wrap: false", 1, true},
      {R"(text: "a\n\nb")", 3, true},
      {"text: Incomprehensibilities", 1, true},
      {"text: '<size=400>A</size>'", 1, true},
      {"text: ''", 1, false},
  };
  for (const auto& [fields, lines, isShrunk] : cases) {
    SCOPED_TRACE(fields);
    const auto yaml = fmt::format("CanvasRect: {{size: [340, 150]}}\nLabel: {{align: TopRight, {}}}", fields);
    const TextLayout& layout = Spawn(yaml).Get<Label>()->Layout();
    EXPECT_EQ(layout.lineCount, lines);
    EXPECT_EQ(layout.scale < 1, isShrunk);
    // The box is centred on the origin, so its top right corner is (340 / 2, 150 / 2).
    EXPECT_THAT(layout.bounds.max, IsNear(Vec2(170, 75)));
    const Vec2 used = layout.bounds.Size() / Vec2(340, 150);
    EXPECT_LE(std::max(used.x, used.y), 1);
    // A shrunk text still has to fill 97% of the box along one axis, so scaling down too far fails
    // as well.
    EXPECT_GE(std::max(used.x, used.y), isShrunk ? 0.97f : 0);
  }
}

TEST_F(LabelTest, ASubclassShapesTheGlyphsOfEachNewLayoutOnce) {
  class RaisedLabel : public Label {
    void ShapeGlyphs(std::span<PlacedGlyph> glyphs) const override {
      for (PlacedGlyph& glyph : glyphs) glyph.corners[0].y += 1000;
    }
  };
  SceneObject& object = Spawn("CanvasRect: {size: 500}");
  Label& label = object.Add<RaisedLabel>();
  label.SetText("a b");
  EXPECT_EQ(label.Layout().glyphs.size(), 2U);
  // This is the second call of Layout for the same text; shaping again would put the corner near
  // 2000.
  EXPECT_NEAR(label.Layout().glyphs[0].corners[0].y, 1000, 60);

  object.Get<CanvasRect>()->SetSize({50, 500});
  EXPECT_EQ(label.Layout().lineCount, 2);
  EXPECT_GT(label.WorldBounds().max.y, 900);
}

}  // namespace
}  // namespace gc
