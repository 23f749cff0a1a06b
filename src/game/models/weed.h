#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "game/models/enumerations.h"

namespace gc {

struct Weed {
  Asset<Sprite> icon;
  std::string weedName;
  std::string weedTagName;  ///< Short enough for a jar's label.
  float unitPrice = 0;
  float piecePrice = 0;
  std::vector<Asset<Material>> weedMaterials;
};

/// One of a level's weeds. Two are the same weed when they are the same record.
using WeedPtr = std::shared_ptr<const Weed>;

/// A weed as content describes it. Each level works on clones.
struct WeedData : Weed {
  static constexpr std::string_view kSuffix = ".weed.yaml";

  WeedData() { weedMaterials.resize(3); }
  void Describe(Fields& fields);

  /// By name and prices.
  bool Equals(const WeedPtr& other) const;
  WeedPtr CloneWeed() const { return std::make_shared<const Weed>(*this); }
};

struct WeedEffect {
  static constexpr std::string_view kSuffix = ".weed-effect.yaml";

  void Describe(Fields& fields);

  Effect effect = Effect::Aroused;
  Asset<Sprite> icon;
};

}  // namespace gc
