/*
 * Wraps a map so that each lookup leaves its key in a list, and checks single values for range. A
 * reader constructs `RecipeFields` over one map, looks up what applies to that part, and calls
 * `RejectTheRest` last. The free functions build on `ReadLength` and `ReadCount`, and report a bad
 * value at its own node.
 */
#include "engine/model/recipe_fields.h"

#include <fmt/ranges.h>

#include <algorithm>

namespace gc::model {
namespace {

constexpr int kHighestCount = 1000;

}  // namespace

RecipeFields::RecipeFields(const Node& map) : _map(map) {
  if (!map.IsMap()) map.Fail("expected a map of fields");
}

// The key is noted even when it is missing, so the list holds what was allowed here, not just what
// was found. Only a view is kept, so the text of the key must outlive this object.
const Node* RecipeFields::Find(std::string_view key) {
  _asked.push_back(key);
  return _map.Find(key);
}

const Node& RecipeFields::At(std::string_view key) {
  _asked.push_back(key);
  return _map.At(key);
}

// A key that is looked up after this call would already have been reported as unknown.
void RecipeFields::RejectTheRest() const {
  for (const Node& entry : _map.Entries()) {
    if (std::ranges::find(_asked, entry.Key()) == _asked.end())
      entry.Fail("no such field here; there are {}", fmt::join(_asked, ", "));
  }
}

float ReadLength(const Node& node) {
  // NaN is not below 0, so the finite test is what refuses it.
  const auto length = ReadAs<float>(node);
  if (!std::isfinite(length) || length < 0) node.Fail("expected a number that is not negative");
  return length;
}

Vec3 ReadLengths(const Node& node, size_t count, bool allowOne) {
  if (allowOne && node.IsScalar()) return Vec3(ReadLength(node));
  if (!node.IsList() || node.Items().size() != count) node.Fail("expected a list of {} numbers", count);

  Vec3 lengths(0);
  for (size_t i = 0; i < count; ++i) lengths[static_cast<int>(i)] = ReadLength(node.Items()[i]);
  return lengths;
}

int ReadCount(const Node& node, int least) {
  const int count = ReadAs<int>(node);
  if (count < least || count > kHighestCount)
    node.Fail("expected a count from {} to {}", least, kHighestCount);
  return count;
}

glm::ivec3 ReadCounts(const Node& node) {
  const auto items = ReadAs<std::array<Node, 3>>(node);
  return {ReadCount(items[0]), ReadCount(items[1]), ReadCount(items[2])};
}

int ReadAxis(const Node& node) {
  const std::string& name = node.Scalar();
  if (name != "x" && name != "y" && name != "z") node.Fail("expected x, y or z");
  return name[0] - 'x';
}

float ReadArc(const Node& node) {
  const float degrees = ReadLength(node);
  if (degrees == 0 || degrees > 360) node.Fail("expected an angle above 0 and up to 360");
  return degrees;
}

}  // namespace gc::model
