#pragma once

#include <span>
#include <vector>

#include "engine/physics/placed_collider.h"

namespace gc {

/// Keeps track of which colliders overlap and touch, and tells the listeners.
class ContactReporter {
 public:
  /// Ends a step. `colliders` are all that are present, in order of id; the listeners may remove any.
  void Report(std::span<PlacedCollider* const> colliders, std::vector<ColliderPair> touches);

  /// Tells the `ColliderPressListener`s of a collider.
  static void ReportPress(Collider& collider);

 private:
  std::vector<ColliderPair> FindOverlaps(std::span<PlacedCollider* const> colliders) const;
  bool Overlap(const PlacedCollider& a, const PlacedCollider& b) const;

  // Both sorted.
  std::vector<ColliderPair> _overlaps;
  std::vector<ColliderPair> _touches;
};

}  // namespace gc
