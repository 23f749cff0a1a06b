#pragma once

#include <string_view>
#include <vector>

#include "engine/canvas/label.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "game/models/weed.h"

namespace gc {

/// The tag of a bud.
constexpr std::string_view kWeedTag = "weed";

/// A labelled jar of buds. It is picked from a shelf, and the minigames after that carry it about.
class WeedJarBehaviour : public Component, public TriggerListener {
 public:
  /// A bud with "INSIDE" in its name has left the jar. Any other gets that mark when it first leaves.
  Event<SceneObject&> WeedTriggerExit;

  void Describe(Fields& fields) override;

  /// Labels the jar, and fills it a moment later. The label stays behind when the jar is carried away.
  void ChangeJarType(WeedPtr weedType, bool isNeeded);
  /// Sorts the buds into those that show and the reserve, and holds them all still.
  void FillTheJar();
  /// Also gives them the weed's colours.
  void FillTheJar(const WeedPtr& weedType);

  /// Pops the cap high into the air, from where it drops; `callBack` comes at the top. With `removeParent`
  /// the buds stop moving with the jar, so that they can be poured.
  void OpenCap(Action<> callBack, bool removeParent);
  void CloseCap();

  std::vector<Ref<SceneObject>> GetBudsInsideJar() const { return _weedsInside; }
  /// The reserve: those that were switched off when the jar was filled.
  std::vector<Ref<SceneObject>> GetAdditionalBudsInsideJar() const { return _weedsInsideAdditional; }
  void RemoveFromWeedsList(Ref<SceneObject> bud) { std::erase(_weedsInside, bud); }

  void OnTriggerExit(Collider& other) override;

  WeedPtr Weed;
  bool CanFireTriggerExitEvent = false;

 private:
  Ref<SpriteRenderer> _jarIcon;  ///< Its parent is the label.
  Ref<Label> _jarName;
  Ref<SceneObject> _weedHolder;  ///< Its children are the buds, each with a renderer and a body.
  Ref<RigidBody> _cap;
  Ref<SceneObject> _capOpenEffect;

  std::vector<Ref<SceneObject>> _weedsInside;
  std::vector<Ref<SceneObject>> _weedsInsideAdditional;
};

}  // namespace gc
