#pragma once
// Colours as four floats 0..1 and the colour names the game's rich text uses.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const Color& x, const Color& y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; }
  static Color white() { return {1, 1, 1, 1}; }
  static Color green() { return {0, 1, 0, 1}; }
};

// 0xrrggbb, opaque: for colours written in code.
constexpr Color rgb(unsigned hex) {
  return {float((hex >> 16) & 255) / 255, float((hex >> 8) & 255) / 255, float(hex & 255) / 255, 1};
}

// "red", "Red", "#ff0000", "#ff0000cc" and the usual names (case-insensitive); nullopt when
// the text names no colour.
std::optional<Color> parseColor(std::string_view text);
// "#rrggbbaa"
std::string toHex(const Color& c);

// Relative luminance of an sRGB colour (alpha ignored; channels clamped to 0..1), and the
// contrast ratio of two colours, (L1 + 0.05) / (L2 + 0.05) with L1 the lighter: WCAG 2.x.
double relativeLuminance(const Color& c);
double contrastRatio(const Color& a, const Color& b);

}  // namespace engine
