/*
 * Compares the collider pairs of this step with those of the last and tells the listeners on both
 * sides what changed. Trigger pairs are worked out here from the shapes, while collision pairs are
 * handed in by the caller. `Report` gathers every notice and stores the new pairs before it
 * delivers anything, because listeners may disable or destroy what later notices speak of. The
 * pair lists must stay sorted, and so must the colliders by id, since all lookups and differences
 * rely on it.
 */
#include "engine/physics/contact_reporter.h"

#include "engine/physics/bullet/shape.h"

namespace gc {
namespace {

enum class Change { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionExit };

/// One side of a contact, as it was when the step ended.
struct Party {
  Ref<Collider> collider;
  // The body at the time of the notice, which stays the one told even if a listener moves the
  // collider elsewhere.
  Ref<RigidBody> body;

  bool IsThere() const { return collider && collider->IsActiveAndEnabled() && !collider->IsDoomed(); }
  /// Its body's object, where that is not the collider's own.
  const SceneObject* BodyObject() const {
    // Without this test, listeners on an object that holds both collider and body would be called
    // twice.
    return body && &body->Object() != &collider->Object() ? &body->Object() : nullptr;
  }
};

template <class Listener, class Call>
void CallEach(std::span<const Ref<Listener>> listeners, const Call& call) {
  for (const Ref<Listener>& listener : listeners) {
    const auto* component = static_cast<const Component*>(listener.Life().Target());
    // Looked up anew for each listener, as one called earlier may have disabled or destroyed this
    // one.
    if (component && component->IsActiveAndEnabled()) Guarded(listener.Life(), [&] { call(*listener); });
  }
}

// An id that is no longer among the colliders gives an empty party. `Deliver` then drops the
// notice, so the exit of a removed collider reaches neither side.
Party PartyOf(std::span<PlacedCollider* const> colliders, int id) {
  const auto found = std::ranges::lower_bound(colliders, id, {}, &PlacedCollider::Id);
  if (found == colliders.end() || (*found)->Id() != id) return {};
  return {(*found)->Source(), (*found)->Body()};
}

// Both lists must be sorted, as `SortUnique` leaves them.
std::vector<ColliderPair> Without(const std::vector<ColliderPair>& all,
                                  const std::vector<ColliderPair>& some) {
  std::vector<ColliderPair> rest;
  std::ranges::set_difference(all, some, std::back_inserter(rest));
  return rest;
}

void SortUnique(std::vector<ColliderPair>& pairs) {
  std::ranges::sort(pairs);
  pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
}

}  // namespace

// Holds references to the components, not to the placed colliders, so that it can tell at delivery
// whether they still exist.
struct ContactReporter::Notice {
  Change change;
  Party a;
  Party b;
};

void ContactReporter::Report(std::span<PlacedCollider* const> colliders, std::vector<ColliderPair> touches) {
  // Must come before `ForgetChanges`, because it reuses the last answer for pairs in which nothing
  // has changed.
  std::vector<ColliderPair> overlaps = FindOverlaps(colliders);
  for (PlacedCollider* collider : colliders) collider->ForgetChanges();
  SortUnique(touches);

  std::vector<Notice> notices;
  const auto note = [&](Change change, const std::vector<ColliderPair>& pairs) {
    for (const ColliderPair pair : pairs) {
      notices.push_back({change, PartyOf(colliders, pair.first), PartyOf(colliders, pair.second)});
    }
  };
  // If the last step had 1-2 and 1-3 and this one has 1-3 and 1-4, then 1-2 exits, 1-4 enters and
  // 1-3 stays. Exits are noted before enters.
  const std::vector<ColliderPair> entered = Without(overlaps, _overlaps);
  note(Change::TriggerExit, Without(_overlaps, overlaps));
  note(Change::TriggerEnter, entered);
  note(Change::TriggerStay, Without(overlaps, entered));
  note(Change::CollisionExit, Without(_touches, touches));
  note(Change::CollisionEnter, Without(touches, _touches));
  _overlaps = std::move(overlaps);
  _touches = std::move(touches);

  // Raised before the delivery, so that the listener lists used below carry this step's number.
  ++_step;
  for (const Notice& notice : notices) Deliver(notice);
  // Forgets the lists of objects that no notice asked for in this step, so the cache does not grow
  // with objects long gone.
  std::erase_if(_listeners, [this](const auto& entry) { return entry.second.step != _step; });
}

void ContactReporter::ReportPress(Collider& collider) {
  const Party party{collider, collider.Body()};
  // Both lists are complete before the first call, so listeners added during the press are not
  // called for it.
  std::vector<Ref<ColliderPressListener>> listeners = collider.Object().GetAll<ColliderPressListener>();
  if (const SceneObject* body = party.BodyObject()) {
    std::ranges::copy(body->GetAll<ColliderPressListener>(), std::back_inserter(listeners));
  }
  CallEach<ColliderPressListener>(listeners,
                                  [](ColliderPressListener& listener) { listener.OnColliderPressed(); });
}

// `kind` picks the list and `hook` the method, so one body serves triggers and collisions alike.
// Side b's listeners are looked up only after side a's have run, and so reflect what those
// changed.
template <class Listener>
void ContactReporter::TellBoth(const Notice& notice, std::vector<Ref<Listener>> Listeners::*kind,
                               void (Listener::*hook)(Collider&)) {
  const auto tell = [&](const Party& party, const Party& other) {
    if (!party.collider) return;  // The other side's listeners destroyed it.
    // Both lists are found before any listener runs, and stay where they are until the next search.
    const std::vector<Ref<Listener>>& own = ListenersOf(party.collider->Object()).*kind;
    // `own` is still in use after this second lookup, so `_listeners` must keep its entries in
    // place when it grows.
    const SceneObject* bodyObject = party.BodyObject();
    const std::vector<Ref<Listener>>* body = bodyObject ? &(ListenersOf(*bodyObject).*kind) : nullptr;
    const auto call = [&](Listener& listener) {
      // Tested before each call, since the previous listener may have destroyed the other
      // collider.
      if (other.collider) (listener.*hook)(*other.collider);
    };
    CallEach<Listener>(own, call);
    if (body) CallEach<Listener>(*body, call);
  };
  tell(notice.a, notice.b);
  tell(notice.b, notice.a);
}

void ContactReporter::Deliver(const Notice& notice) {
  // Asked at delivery and not when the notice was made: a listener of an earlier notice may have
  // switched one side off.
  if (!notice.a.IsThere() || !notice.b.IsThere()) return;

  switch (notice.change) {
    case Change::TriggerEnter:
      return TellBoth(notice, &Listeners::triggers, &TriggerListener::OnTriggerEnter);
    case Change::TriggerStay: return TellBoth(notice, &Listeners::triggers, &TriggerListener::OnTriggerStay);
    case Change::TriggerExit: return TellBoth(notice, &Listeners::triggers, &TriggerListener::OnTriggerExit);
    case Change::CollisionEnter:
      return TellBoth(notice, &Listeners::collisions, &CollisionListener::OnCollisionEnter);
    case Change::CollisionExit:
      return TellBoth(notice, &Listeners::collisions, &CollisionListener::OnCollisionExit);
  }
}

const ContactReporter::Listeners& ContactReporter::ListenersOf(const SceneObject& object) {
  Listeners& listeners = _listeners[object.InstanceId()];
  // `Report` makes `_step` at least 1 before it delivers, so 0 marks an entry not yet filled.
  // Otherwise the search is repeated only when the object's components have changed.
  if (listeners.step == 0 || listeners.componentsVersion != object.ComponentsVersion()) {
    listeners = {object.ComponentsVersion(), _step, object.GetAll<TriggerListener>(),
                 object.GetAll<CollisionListener>()};
  }
  listeners.step = _step;
  return listeners;
}

// Tests each trigger against all the colliders, from the cheapest check to the dearest: boxes,
// then body and layer, then shapes. A trigger also comes up against itself, and the comparison of
// bodies rules that out.
std::vector<ColliderPair> ContactReporter::FindOverlaps(std::span<PlacedCollider* const> colliders) const {
  // Most pairs go no further than their boxes, which are read side by side.
  std::vector<Bounds> boxes;
  boxes.reserve(colliders.size());
  for (const PlacedCollider* collider : colliders) boxes.push_back(collider->WorldBounds());

  std::vector<ColliderPair> overlaps;
  for (std::size_t t = 0; t < colliders.size(); ++t) {
    const PlacedCollider& trigger = *colliders[t];
    if (!trigger.Source().IsTrigger()) continue;

    const LayerMask meets = LayerMask::CollidingWith(trigger.GetLayer());
    for (std::size_t o = 0; o < colliders.size(); ++o) {
      if (!boxes[t].Intersects(boxes[o])) continue;
      const PlacedCollider& other = *colliders[o];
      // This also passes over pairs in which neither has a body.
      if (trigger.Body() == other.Body() || !meets.Contains(other.GetLayer())) continue;
      if (Overlap(trigger, other)) overlaps.emplace_back(trigger.Id(), other.Id());
    }
  }
  // The next step searches this list by halving it, and `Without` walks it in order.
  SortUnique(overlaps);
  return overlaps;
}

bool ContactReporter::Overlap(const PlacedCollider& a, const PlacedCollider& b) const {
  // Two colliders that have not changed overlap just as they did in the last step. This requires a
  // collider that is new to count as changed, since its pairs are not in `_overlaps` yet.
  if (!a.HasChanged() && !b.HasChanged())
    return std::ranges::binary_search(_overlaps, ColliderPair(a.Id(), b.Id()));
  return a.GetShape()->Overlaps(a.Frame(), *b.GetShape(), b.Frame());
}

}  // namespace gc
