#pragma once

#include <cstdint>
#include <string>

#include "engine/math/color.h"

namespace gc::SarovinExtensions::ColorExtensions {

/// Cuts, where rounding would give 128 for a half.
constexpr std::uint8_t ToByte(float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255); }
constexpr float ToFloat(std::uint8_t channel) { return channel / 255.0f; }

/// "#RRGGBB".
std::string ToRGBHex(Color color);
/// "#RRGGBBAA".
std::string ToRGBAHex(Color color);

/// Reads six hexadecimal digits, and two more as opacity when there are exactly eight. Every "0x" and "#" is
/// ignored. Fails on text that is too short or not hexadecimal.
Color HexToColor(std::string text);

}  // namespace gc::SarovinExtensions::ColorExtensions
