#pragma once

#include "engine/render/mesh_renderer.h"

namespace gc {

/// The two colours of bud: green and red.
enum class ItemSelectionType { First, Second };

/// A bud to be sorted. It has a rigid body and a collider.
class VacuumableItemBehaviour : public Component {
 public:
  enum class State { Idle, Moving, Done, Released };

  void Describe(Fields& fields) override;

  void SetColor(ItemSelectionType type);
  /// Flies to `target`, and then rides with it.
  void SetMoving(SceneObject& target);
  /// It has reached the pipe.
  void Done();
  /// Falls out of the pipe, and cannot be sucked up again for a while.
  void SetReleased();

  ItemSelectionType Type = ItemSelectionType::First;
  State state = State::Idle;
  bool InCorrectArea = false;  ///< Once it has been there it is left alone.

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  Ref<MeshRenderer> _renderer;  ///< Its own, unless content names another.
  Asset<Material> _greenWeed;
  Asset<Material> _redWeed;

  Ref<SceneObject> _home;  ///< Its parent outside the pipe.
  Ref<SceneObject> _target;
};

}  // namespace gc
