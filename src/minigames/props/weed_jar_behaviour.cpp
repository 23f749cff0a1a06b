/*
 * Labels a jar, colours and sorts its buds, moves its cap and tells when a bud leaves its trigger.
 * Filling rebuilds two lists from the holder's children, and `OpenCap` frees the buds through
 * those lists, so the jar must have been filled by then.
 */
#include "minigames/props/weed_jar_behaviour.h"

#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "services/adapters/kvx_vibration_controller.h"

namespace gc {
namespace {

constexpr float kFillDelay = 0.5f;
constexpr float kCapOpenSeconds = 0.5f;
constexpr float kCapCloseSeconds = 1;
constexpr Vec3 kCapOpenAngles{-120, 0, 0};
constexpr Vec3 kCapFlight{-0.2f, 1.5f, 0};
constexpr const char* kInsideMark = "INSIDE";

}  // namespace

GC_COMPONENT(WeedJarBehaviour);

void WeedJarBehaviour::Describe(Fields& fields) {
  fields.Require("jarIcon", _jarIcon);
  fields.Require("jarName", _jarName);
  fields.Require("weedHolder", _weedHolder);
  fields.Require("cap", _cap);
  fields.Require("capOpenEffect", _capOpenEffect);
}

void WeedJarBehaviour::ChangeJarType(WeedPtr weedType, bool /*isNeeded*/) {
  Weed = weedType;
  _jarIcon->SetSprite(weedType->icon);
  _jarName->SetText(weedType->weedTagName);
  // The lambda keeps its own copy of the handle, since it runs after this call has returned.
  After(kFillDelay, [this, weedType] { FillTheJar(weedType); });
  _jarIcon->Object().Parent()->SetParent(Object().Parent());
}

void WeedJarBehaviour::FillTheJar() {
  // Starting from empty lists lets the jar be filled again without listing a bud twice.
  _weedsInside.clear();
  _weedsInsideAdditional.clear();
  for (const Ref<SceneObject>& bud : _weedHolder->Children()) {
    (bud->IsActiveSelf() ? _weedsInside : _weedsInsideAdditional).push_back(bud);
    bud->Get<RigidBody>()->SetKinematic(true);
  }
}

void WeedJarBehaviour::FillTheJar(const WeedPtr& weedType) {
  // The reserve is coloured too, although it is switched off, so that it matches the others once
  // it shows.
  for (const Ref<SceneObject>& bud : _weedHolder->Children()) {
    bud->Get<MeshRenderer>()->SetMaterials(weedType->weedMaterials);
  }
  FillTheJar();
}

void WeedJarBehaviour::OpenCap(Action<> callBack, bool removeParent) {
  KvxVibrationController::Vibrate(VibrationIntensity::Hard);
  _capOpenEffect->SetActive(true);

  Tween::Rotate(_cap, kCapOpenAngles, kCapOpenSeconds);
  // The target is a world position worked out at the call: a jar at (1, 0, 0) sends its cap to
  // (0.8, 1.5, 0).
  Tween::Move(_cap, Object().Position() + kCapFlight, kCapOpenSeconds)
      .SetEase(Ease::OutQuart)
      .OnComplete(this, [this, callBack] {
        // The cap leaves the jar before its body is handed to physics, so the fall does not depend
        // on the jar's movement.
        _cap->Object().SetParent(Object().Root());
        _cap->SetKinematic(false);
        callBack();
      });

  // The buds are freed at once, not when the cap reaches the top.
  if (!removeParent) return;
  for (const auto& buds : {_weedsInside, _weedsInsideAdditional}) {
    for (const Ref<SceneObject>& bud : buds) bud->SetParent(Object().Root());
  }
}

void WeedJarBehaviour::CloseCap() {
  Tween::LocalRotate(_cap, Quat(), kCapCloseSeconds).SetEase(Ease::Linear);
}

void WeedJarBehaviour::OnTriggerExit(Collider& other) {
  if (!CanFireTriggerExitEvent) return;

  SceneObject& leaver = other.Object();
  // The name is tested before the tag, so a marked object is reported whatever its tag is. A bud
  // named "Bud" becomes "BudINSIDE" on one exit and raises the event on the next.
  if (leaver.Name().find(kInsideMark) != std::string::npos) {
    WeedTriggerExit.Raise(leaver);
  } else if (leaver.Tag() == kWeedTag) {
    leaver.SetName(leaver.Name() + kInsideMark);
  }
}

}  // namespace gc
