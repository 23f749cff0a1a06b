/*
 * Calls three utilities directly, without a scene: a variable that announces writes, comparers
 * read from YAML, and a picker that lists a type's string fields.
 */
#include "support/engine_test.h"
#include "toolbox/utility/comparer.h"
#include "toolbox/utility/field_picker_attribute.h"
#include "toolbox/utility/publisher_variable.h"

namespace gc::JXToolbox::Utility {
namespace {

using testing::ElementsAre;
using ToolboxUtilityTest = EngineTest;

TEST_F(ToolboxUtilityTest, APublisherAnnouncesEveryWriteThatItAccepts) {
  PublisherFloat health(42, 10);
  std::vector<float> heard;
  health.Changed.Add(this, [&](float value) { heard.push_back(value + health); });

  // Equal values are not filtered out, so writing 10 twice is heard twice. Each entry adds the
  // value passed to the value held at that moment: 10 + 10 = 20.
  health.SetValue(10);
  health.SetValue(10);
  // The second argument has to match the constructor's 42. With 41 the write is dropped unheard;
  // with 42 it adds 3 + 3 = 6.
  health.Set(5, 41);
  health.Set(3, 42);
  EXPECT_THAT(heard, ElementsAre(20, 20, 6));
}

TEST_F(ToolboxUtilityTest, AComparerHoldsItsValueOnTheRight) {
  const std::pair<const char*, std::vector<bool>> cases[] = {
      {"Equals", {false, true, false}},        {"Lower", {true, false, false}},
      {"LowerOrEqual", {true, true, false}},   {"Greater", {false, false, true}},
      {"GreaterOrEqual", {false, true, true}},
  };
  for (const auto& [condition, expected] : cases) {
    const Node yaml = Node::ParseYaml(
        fmt::format("{{compareCondition: {{compareCondition: {}}}, comparable: 5}}", condition), "");
    const auto number = ReadAs<Comparer::Types::IntComparer>(yaml);
    const auto text = ReadAs<Comparer::Types::StringComparer>(yaml);
    // The inputs lie below, at and above the held 5 and stand on the left, so Lower asks 4 < 5, 5
    // < 5 and 60 < 5.
    EXPECT_EQ((std::vector{number.Compare(4), number.Compare(5), number.Compare(60)}), expected);
    EXPECT_EQ((std::vector{text.Compare("1"), text.Compare("5"), text.Compare("z")}), expected);
  }
}

TEST_F(ToolboxUtilityTest, AFieldPickerOffersTheStringFields) {
  struct Card {
    void Describe(Fields& fields) {
      fields.Add("surname", surname);
      fields.Add("age", age);
      fields.Add("name", name);
    }
    std::string name, surname;
    int age = 0;
  };

  const auto picker = Attributes::FieldPickerAttribute::Of<Card>();
  EXPECT_THAT(picker.Fields(), ElementsAre("surname", "name"));
  // The order is that of Describe, not of declaration, and a skipped field uses up no index: name
  // is 1 although age comes before it.
  EXPECT_EQ(picker.IndexOf("name"), 1);
  EXPECT_EQ(picker.IndexOf("age"), -1);
  EXPECT_EQ(picker.IndexOf(""), -1);
}

}  // namespace
}  // namespace gc::JXToolbox::Utility
