#include "engine/physics/contact_reporter.h"

#include "engine/physics/bullet/shape.h"

namespace gc {
namespace {

enum class Change { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionExit };

/// One side of a contact, as it was when the step ended.
struct Party {
  Ref<Collider> collider;
  Ref<RigidBody> body;

  bool IsThere() const { return collider && collider->IsActiveAndEnabled() && !collider->IsDoomed(); }
};

struct Notice {
  Change change;
  Party a;
  Party b;
};

template <class Listener, class Call>
void CallListeners(const Party& party, const Call& call) {
  if (!party.collider) return;

  std::vector<Ref<Listener>> listeners = party.collider->Object().GetAll<Listener>();
  if (party.body && &party.body->Object() != &party.collider->Object()) {
    std::ranges::copy(party.body->Object().GetAll<Listener>(), std::back_inserter(listeners));
  }
  for (const Ref<Listener>& listener : listeners) {
    const auto* component = static_cast<const Component*>(listener.Life().Target());
    if (component && component->IsActiveAndEnabled()) Guarded(listener.Life(), [&] { call(*listener); });
  }
}

template <class Listener>
void TellBoth(const Notice& notice, void (Listener::*hook)(Collider&)) {
  const auto tell = [&](const Party& party, const Party& other) {
    CallListeners<Listener>(party, [&](Listener& listener) {
      if (other.collider) (listener.*hook)(*other.collider);
    });
  };
  tell(notice.a, notice.b);
  tell(notice.b, notice.a);
}

void Deliver(const Notice& notice) {
  if (!notice.a.IsThere() || !notice.b.IsThere()) return;

  switch (notice.change) {
    case Change::TriggerEnter: return TellBoth(notice, &TriggerListener::OnTriggerEnter);
    case Change::TriggerStay: return TellBoth(notice, &TriggerListener::OnTriggerStay);
    case Change::TriggerExit: return TellBoth(notice, &TriggerListener::OnTriggerExit);
    case Change::CollisionEnter: return TellBoth(notice, &CollisionListener::OnCollisionEnter);
    case Change::CollisionExit: return TellBoth(notice, &CollisionListener::OnCollisionExit);
  }
}

Party PartyOf(std::span<PlacedCollider* const> colliders, int id) {
  const auto found = std::ranges::lower_bound(colliders, id, {}, &PlacedCollider::Id);
  if (found == colliders.end() || (*found)->Id() != id) return {};
  return {(*found)->Source(), (*found)->Body()};
}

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

void ContactReporter::Report(std::span<PlacedCollider* const> colliders, std::vector<ColliderPair> touches) {
  std::vector<ColliderPair> overlaps = FindOverlaps(colliders);
  for (PlacedCollider* collider : colliders) collider->ForgetChanges();
  SortUnique(touches);

  std::vector<Notice> notices;
  const auto note = [&](Change change, const std::vector<ColliderPair>& pairs) {
    for (const ColliderPair pair : pairs) {
      notices.push_back({change, PartyOf(colliders, pair.first), PartyOf(colliders, pair.second)});
    }
  };
  const std::vector<ColliderPair> entered = Without(overlaps, _overlaps);
  note(Change::TriggerExit, Without(_overlaps, overlaps));
  note(Change::TriggerEnter, entered);
  note(Change::TriggerStay, Without(overlaps, entered));
  note(Change::CollisionExit, Without(_touches, touches));
  note(Change::CollisionEnter, Without(touches, _touches));
  _overlaps = std::move(overlaps);
  _touches = std::move(touches);

  for (const Notice& notice : notices) Deliver(notice);
}

void ContactReporter::ReportPress(Collider& collider) {
  CallListeners<ColliderPressListener>({collider, collider.Body()},
                                       [](ColliderPressListener& listener) { listener.OnColliderPressed(); });
}

std::vector<ColliderPair> ContactReporter::FindOverlaps(std::span<PlacedCollider* const> colliders) const {
  std::vector<ColliderPair> overlaps;
  for (const PlacedCollider* trigger : colliders) {
    if (!trigger->Source().IsTrigger()) continue;

    const LayerMask meets = LayerMask::CollidingWith(trigger->GetLayer());
    for (const PlacedCollider* other : colliders) {
      // This also passes over pairs in which neither has a body.
      if (trigger->Body() == other->Body() || !meets.Contains(other->GetLayer())) continue;
      if (Overlap(*trigger, *other)) overlaps.emplace_back(trigger->Id(), other->Id());
    }
  }
  SortUnique(overlaps);
  return overlaps;
}

bool ContactReporter::Overlap(const PlacedCollider& a, const PlacedCollider& b) const {
  if (!a.WorldBounds().Intersects(b.WorldBounds())) return false;
  if (!a.HasChanged() && !b.HasChanged())
    return std::ranges::binary_search(_overlaps, ColliderPair(a.Id(), b.Id()));
  return a.GetShape()->Overlaps(a.Frame(), *b.GetShape(), b.Frame());
}

}  // namespace gc
