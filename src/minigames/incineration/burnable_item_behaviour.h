#pragma once

#include "engine/physics/listeners.h"
#include "engine/scene/component.h"

namespace gc {

enum class BurnableItemType { Broken, Healthy };

/// Something that rides the belt, until it burns in the furnace or drops off the end.
class BurnableItemBehaviour : public Component, public TriggerListener, public CollisionListener {
 public:
  enum class State { Idle, Moving, Locked, Finished };

  /// Raised once for each item that touches the fire, with whether it was broken.
  static inline StaticEvent<bool> ItemBurned;
  static inline StaticEvent<> ItemDestroyed;

  void Describe(Fields& fields) override;

  BurnableItemType Type = BurnableItemType::Broken;
  State state = State::Idle;

 protected:
  void OnDestroy() override { ItemDestroyed.Raise(); }
  void OnTriggerEnter(Collider& other) override;
  void OnCollisionEnter(Collider& other) override;

 private:
  void Burn();

  bool _isBurning = false;
};

}  // namespace gc
