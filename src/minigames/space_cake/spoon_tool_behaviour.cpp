/*
 * Keeps the spoon under the finger and feeds each spot it reaches to the mixing job. Activation
 * starts the job's bar; each physics step then casts a ray at the target layer and, on a hit,
 * moves the spoon and mixes there. Disposal puts the spoon back.
 */
#include "minigames/space_cake/spoon_tool_behaviour.h"

namespace gc {

GC_COMPONENT(SpoonToolBehaviour);

void SpoonToolBehaviour::Describe(Fields& fields) {
  ToolBehaviour::Describe(fields);
  fields.Require("targetLayer", _targetLayer);
  fields.Require("rayDistance", _rayDistance);
  fields.Add("toolHitPositionOffset", _toolHitPositionOffset);
  fields.Require("maxDist", _maxDist);
}

void SpoonToolBehaviour::ActivateTool() {
  // Read before the spoon can move, since Dispose returns it to this spot.
  _initialPos = ToolTransform->Position();
  ToolTransform->Child(0).SetActive(true);
  Mixing().ActivateBar();
  ToolBehaviour::ActivateTool();
  *FingerOffset = Vec2();
}

void SpoonToolBehaviour::Dispose() {
  ToolBehaviour::Dispose();
  *FingerOffset = kUsualFingerOffset;
  ToolTransform->SetPosition(_initialPos);
  ToolTransform->Child(0).SetActive(false);
}

void SpoonToolBehaviour::OnPhysicsStep() {
  if (!TakeInput) return;
  const std::optional<RaycastHit> hit = RayCast(_rayDistance, _targetLayer);
  if (!hit) return;

  const Vec3 middle = hit->collider->WorldBounds().Center();
  // The limit applies before the offset: with a limit of 2, a hit 5 away from the middle gives a
  // spot 2 away, and the offset is then added to that.
  const Vec3 target = MoveTowards(middle, hit->point, _maxDist) + _toolHitPositionOffset;
  MoveTool(target, ToolTransform->Rotation());
  Mixing().Mix(target);
}

void SpoonToolBehaviour::PressCanceled() {
  Mixing().Stop();
  ToolBehaviour::PressCanceled();
}

}  // namespace gc
