/*
 * Checks a dictionary that keeps insertion order while it is read from YAML, copied along with a
 * scene object and deep-copied. It can be written as two parallel arrays or as a plain map, and
 * each read adds to the entries already held.
 */
#include "foundations/serializable_dictionary.h"

#include "foundations/deep_copy_extension.h"
#include "support/engine_test.h"

namespace gc {
namespace {

using testing::ElementsAre;
using testing::Pair;

struct Prices : SerializableDictionary<std::string, int> {};

struct Shelf : Component {
  void Describe(Fields& fields) override { fields.Add("slots", slots); }
  SerializableDictionary<int, Ref<SceneObject>> slots;
};
GC_COMPONENT(Shelf);

using Dictionaries = EngineTest;

TEST_F(Dictionaries, ReadArraysOrAPlainMapInOrder) {
  Prices prices;
  const auto read = [&](std::string_view yaml) { ReadValue(Node::ParseYaml(yaml, "test"), prices); };

  read("{keys: [tip, jar, tip], values: [1, 2, 3]}");
  // The repeated key keeps its first place and takes the last value, so tip leads with 3.
  EXPECT_THAT(std::vector(prices.begin(), prices.end()), ElementsAre(Pair("tip", 3), Pair("jar", 2)));
  // One key against two values does not match up, so nothing is taken over and bong stays unknown
  // below.
  read("{keys: [bong], values: [7, 8]}");
  read("{jar: 5, bag: 4}");
  EXPECT_THAT(std::vector(prices.begin(), prices.end()),
              ElementsAre(Pair("tip", 3), Pair("jar", 5), Pair("bag", 4)));

  EXPECT_THROW(prices.At("bong"), EngineError);
  EXPECT_THROW(prices.Add("jar", 1), EngineError);
  // Removing an entry needs key and value to match; jar holds 5, so the pair with 1 removes
  // nothing.
  EXPECT_FALSE(prices.Remove(Prices::Entry("jar", 1)));
  EXPECT_TRUE(prices.Remove("jar"));
  EXPECT_EQ(prices.Count(), 2);
}

TEST_F(Dictionaries, ReferencesPointIntoACopy) {
  SceneObject& shelf = Spawn("{Shelf: {slots: {3: Jar}}, children: [{name: Jar}]}");
  const Ref<SceneObject> copy = Instantiate(shelf);
  // The slot in the copy must lead to the copy's own Jar, not to the one under the original shelf.
  EXPECT_EQ(copy->Get<Shelf>()->slots.At(3), copy->Find("Jar"));
}

TEST_F(Dictionaries, SurviveADeepCopyInStorageForm) {
  using Names = std::vector<std::string>;
  SerializableDictionary<int, Names, KorvaxUtils::SerializableDictionary::Storage<Names>> names;
  names[2] = {"Ada", "Bo"};
  EXPECT_THAT(DeepCopyExtension::DeepCopy(names).At(2), ElementsAre("Ada", "Bo"));

  struct Opaque {};
  EXPECT_THAT([] { DeepCopyExtension::DeepCopy(Opaque()); }, FailsWith("The type must be serializable."));
}

}  // namespace
}  // namespace gc
