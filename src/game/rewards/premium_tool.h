#pragma once

#include <string>

#include "engine/scene/template.h"
#include "foundations/serializable_dictionary.h"
#include "game/models/enumerations.h"

namespace gc {

/// A component that can show the premium form of its prop. A `PremiumToolTrackerBehaviour` beside it says
/// when.
class IPremiumTool {
 public:
  virtual ~IPremiumTool() = default;
  virtual void SwapToPremiumTool(const Template<>& objectToSwap) = 0;
};

/// The usual swap: a copy of `premium` takes the place of `prop`, under the same parent, and `prop` is
/// destroyed.
Ref<SceneObject> ReplaceProp(SceneObject& prop, const Template<>& premium);

/// From the name of a level's template to the tool that is offered before it.
using PremiumToolDictionary = SerializableDictionary<std::string, PremiumToolID>;

class PremiumToolController : public Component {
 public:
  static inline StaticEvent<PremiumToolID> PremiumToolGained;

  void Describe(Fields& fields) override;

  /// Gives the player the tool for good. Does nothing when it is owned.
  void UnlockPremiumTool(PremiumToolID id);

  PremiumToolDictionary premiumToolDictionary;
};

/// Has the `IPremiumTool` of its object swap, at its creation when the tool is owned, or when it is gained.
class PremiumToolTrackerBehaviour : public Component {
 public:
  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnPremiumToolGained(PremiumToolID id);
  void Swap() const;

  PremiumToolID _toolId = PremiumToolID::Scissor;
  Template<> _premiumToolPrefab;
};

}  // namespace gc
