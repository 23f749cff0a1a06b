/*
 * A plain value of four floats whose arithmetic treats alpha like the other channels and does not
 * clamp, so a sum can pass 1.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/math.h"

namespace gc {

/// An sRGB colour with straight alpha; 1 is full.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  /// From "#RRGGBB" or "#RRGGBBAA".
  static std::optional<Color> FromHex(std::string_view text);
  /// As "#RRGGBBAA".
  std::string ToHex() const;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  Vec3 Rgb() const { return {r, g, b}; }
  Vec4 Rgba() const { return {r, g, b, a}; }

  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  // Fades alpha along with the colour; follow it with WithAlpha to change brightness alone.
  constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
  bool operator==(const Color&) const = default;
};

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};
// Black as well as transparent: halfway from here to kWhite is a half-transparent grey, not a
// half-transparent white.
constexpr Color kClear{0, 0, 0, 0};

// Holds t to [0, 1], so t = 1.5 gives `to`; LerpUnclamped relies on the operators above.
constexpr Color Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

}  // namespace gc
