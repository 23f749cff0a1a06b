#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/content/fields.h"

namespace gc {

/// One of the layers that the project settings list. In content: its name.
struct Layer {
  static constexpr int kLimit = 32;

  /// Fails when the project has no such layer.
  static Layer Named(std::string_view name);
  const std::string& Name() const;
  bool operator==(const Layer&) const = default;

  int index = 0;
};

/// A set of layers. In content: a name, a list of names, or `Everything`.
struct LayerMask {
  static constexpr LayerMask Everything() { return {~0U}; }
  static constexpr LayerMask Of(Layer layer) { return {1U << layer.index}; }
  static LayerMask Of(std::string_view name) { return Of(Layer::Named(name)); }

  /// The layers whose colliders meet those of `layer`.
  static LayerMask CollidingWith(Layer layer);

  constexpr bool Contains(Layer layer) const { return (bits & Of(layer).bits) != 0; }
  constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
  constexpr LayerMask operator~() const { return {~bits}; }
  bool operator==(const LayerMask&) const = default;

  std::uint32_t bits = 0;
};

GC_DECLARE_FIELD_CODEC(Layer);
GC_DECLARE_FIELD_CODEC(LayerMask);

}  // namespace gc
