#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace toyshelf {

/// An sRGB colour with straight alpha, each channel in [0, 1].
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  /// Reads "#rrggbb" or "#rrggbbaa".
  static std::optional<Color> FromHex(std::string_view text);
  std::string ToHex() const;

  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  Color operator*(Color other) const {
    return {r * other.r, g * other.g, b * other.b, a * other.a};
  }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

Color Mix(Color from, Color to, float t);

}  // namespace toyshelf
