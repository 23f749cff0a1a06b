#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "engine/physics/listeners.h"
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
  /// An object's listeners, which most steps ask for again, as its own search found them.
  struct Listeners {
    std::uint32_t componentsVersion = 0;
    std::uint64_t step = 0;  ///< When last asked for; 0 for never.
    std::vector<Ref<TriggerListener>> triggers;
    std::vector<Ref<CollisionListener>> collisions;
  };
  struct Notice;

  std::vector<ColliderPair> FindOverlaps(std::span<PlacedCollider* const> colliders) const;
  /// Of two whose boxes meet.
  bool Overlap(const PlacedCollider& a, const PlacedCollider& b) const;
  void Deliver(const Notice& notice);
  template <class Listener>
  void TellBoth(const Notice& notice, std::vector<Ref<Listener>> Listeners::*kind,
                void (Listener::*hook)(Collider&));
  const Listeners& ListenersOf(const SceneObject& object);

  // Both sorted.
  std::vector<ColliderPair> _overlaps;
  std::vector<ColliderPair> _touches;
  std::unordered_map<int, Listeners> _listeners;  ///< By instance id, of the objects in recent notices.
  std::uint64_t _step = 0;
};

}  // namespace gc
