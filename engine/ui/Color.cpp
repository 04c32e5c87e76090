/*
 * Turns colour text into float channels and back, and measures how well two colours stand apart.
 * parseColor reads hex digits or looks a name up in a fixed table, and contrastRatio builds on
 * relativeLuminance. The functions share no changing state, so they can be called in any order.
 */
#include "engine/ui/Color.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace engine {

namespace {
struct Named {
  const char* name;
  Color color;
};
// Names must be lower case here, since parseColor lowers its input before comparing.
const Named kNames[] = {
    {"red", {1, 0, 0, 1}},          {"green", {0, 1, 0, 1}},     {"blue", {0, 0, 1, 1}},
    {"white", {1, 1, 1, 1}},        {"black", {0, 0, 0, 1}},     {"yellow", {1, 0.92f, 0.016f, 1}},
    {"orange", {1, 0.65f, 0, 1}},   {"cyan", {0, 1, 1, 1}},      {"magenta", {1, 0, 1, 1}},
    {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"purple", {0.5f, 0, 0.5f, 1}},
    {"brown", {0.65f, 0.16f, 0.16f, 1}}, {"lime", {0, 1, 0, 1}},  {"clear", {0, 0, 0, 0}},
};

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = char(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}
}  // namespace

std::optional<Color> parseColor(std::string_view t) {
  if (!t.empty() && t.front() == '#') {
    t.remove_prefix(1);
    if (t.size() != 6 && t.size() != 8) return std::nullopt;
    // Alpha stays 1 when only six digits are given: "#ff8000" gives 1, 128/255, 0 and 1.
    float v[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < t.size(); i += 2) {
      int hi = hexDigit(t[i]), lo = hexDigit(t[i + 1]);
      if (hi < 0 || lo < 0) return std::nullopt;
      v[i / 2] = float(hi * 16 + lo) / 255.0f;
    }
    return Color{v[0], v[1], v[2], v[3]};
  }
  std::string lower;
  for (char c : t) lower += char(std::tolower(static_cast<unsigned char>(c)));
  for (const auto& n : kNames)
    if (lower == n.name) return n.color;
  return std::nullopt;
}

std::string toHex(const Color& c) {
  // Clamps and rounds to the nearest of 0..255, so each channel prints as two digits: 0.5 becomes
  // 128, or "80".
  auto b = [](float f) { return int(f < 0 ? 0 : f > 1 ? 255 : f * 255.0f + 0.5f); };
  char buf[16];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", b(c.r), b(c.g), b(c.b), b(c.a));
  return buf;
}

double relativeLuminance(const Color& c) {
  auto channel = [](float v) {
    double x = std::clamp(double(v), 0.0, 1.0);
    return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

double contrastRatio(const Color& a, const Color& b) {
  double la = relativeLuminance(a), lb = relativeLuminance(b);
  // The 0.05 keeps the divisor above zero; white on black gives 1.05 / 0.05 = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace engine
