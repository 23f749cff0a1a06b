#pragma once

#include <string_view>
#include <vector>

#include "engine/content/fields.h"

namespace gc::model {

/// A map whose valid keys depend on what else it holds: any key that nobody asked for is an error.
class RecipeFields {
 public:
  explicit RecipeFields(const Node& map);

  bool Has(std::string_view key) const { return _map.Find(key) != nullptr; }
  /// Null when the key is missing.
  const Node* Find(std::string_view key);
  /// Fails when the key is missing.
  const Node& At(std::string_view key);

  template <class T>
  T Get(std::string_view key, T fallback) {
    const Node* node = Find(key);
    return node ? ReadAs<T>(*node) : fallback;
  }

  void RejectTheRest() const;

 private:
  const Node& _map;
  std::vector<std::string_view> _asked;
};

/// A number that is not negative.
float ReadLength(const Node& node);
/// A list of exactly `count` lengths, up to three; with `allowOne`, also one for all.
Vec3 ReadLengths(const Node& node, size_t count, bool allowOne);
int ReadCount(const Node& node, int least = 1);
glm::ivec3 ReadCounts(const Node& node);
/// `x`, `y` or `z`, as an index.
int ReadAxis(const Node& node);
/// Degrees: above 0, up to 360.
float ReadArc(const Node& node);

}  // namespace gc::model
