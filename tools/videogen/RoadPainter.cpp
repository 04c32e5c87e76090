#include "RoadPainter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace videogen {
namespace {

// Camera: a pinhole at kCamHeight above the ground looking along the road; the horizon is
// the row kHorizonY. A ground point at lateral x, height y and distance z ahead projects to
// (kCentreX + kFocal * x / z, kHorizonY + kFocal * (kCamHeight - y) / z).
constexpr double kFocal = 300;
constexpr double kCamHeight = 2.0;
constexpr double kHorizonY = 140;
constexpr double kCentreX = kWidth / 2.0;
constexpr double kSpeed = 0.5;    // world units per frame
constexpr double kRunnerZ = 3.2;  // the runner's distance ahead of the camera
constexpr double kNear = 1.0;     // nothing closer than this is drawn
constexpr double kFar = 120;      // nor anything farther
constexpr double kPi = 3.14159265358979323846;

// Road and fork shape, in world units.
constexpr double kHalfRoad = 2.5;
constexpr double kHalfLane = 2.2;
constexpr double kLaneOffset = 3.0;  // lane centres of a fork, left and right of the middle
constexpr double kSplitAhead = 1.0;  // at its frame a fork splits this far ahead of the runner
constexpr double kForkRamp = 4.0;
constexpr double kForkLength = 16.0;
constexpr double kBoardAt = kForkRamp + 1.5;  // boards stand this far past the split
constexpr double kGateAhead = 4.5;
constexpr double kFinishAhead = 0.3;

double camZ(int frame) { return frame * kSpeed; }
double px(double x, double z) { return kCentreX + kFocal * x / z; }
double py(double y, double z) { return kHorizonY + kFocal * (kCamHeight - y) / z; }

void setRgb(cairo_t* cr, const Rgb& c, double alpha = 1) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

double smooth(double u) {
  u = std::clamp(u, 0.0, 1.0);
  return u * u * (3 - 2 * u);
}

double forkSplit(int choice) { return camZ(kChoiceFrames[choice]) + kRunnerZ + kSplitAhead; }

// Distance of each fork lane's centre from the middle of the road at world position Z
// (0 where the road is single).
double laneOffset(double Z) {
  double c = 0;
  for (int i = 0; i < int(kChoiceFrames.size()); ++i) {
    double t = Z - forkSplit(i);
    if (t < 0 || t > kForkLength) continue;
    c = std::max(c, kLaneOffset * smooth(std::min(t, kForkLength - t) / kForkRamp));
  }
  return c;
}

double outerEdge(double Z) { return std::max(kHalfRoad, laneOffset(Z) + kHalfLane); }

// Distances ahead of the camera at which the road's outline is sampled: dense near the
// camera, where a fork's curve is large on screen, sparse towards the horizon.
std::vector<double> samples() {
  std::vector<double> zs;
  for (double z = kNear; z < kFar; z += std::max(0.1, z * 0.02)) zs.push_back(z);
  zs.push_back(kFar);
  return zs;
}

// A band of the ground between two world distances, across the whole width.
void groundBand(cairo_t* cr, double camZ, double Z0, double Z1) {
  double z0 = std::max(Z0 - camZ, kNear), z1 = std::min(Z1 - camZ, kFar);
  if (z1 <= z0) return;
  double top = py(0, z1), bottom = std::min(py(0, z0), double(kHeight));
  cairo_rectangle(cr, 0, top, kWidth, bottom - top);
}

// Outline between lateral offsets left(Z) and right(Z) over the sampled distances.
template <class Left, class Right>
void strip(cairo_t* cr, double camZ, const std::vector<double>& zs, Left left, Right right) {
  for (std::size_t i = 0; i < zs.size(); ++i) {
    double z = zs[i];
    if (i == 0) cairo_move_to(cr, px(left(camZ + z), z), py(0, z));
    else cairo_line_to(cr, px(left(camZ + z), z), py(0, z));
  }
  for (std::size_t i = zs.size(); i-- > 0;) cairo_line_to(cr, px(right(camZ + zs[i]), zs[i]), py(0, zs[i]));
  cairo_close_path(cr);
}

// A flat quadrilateral on the ground: lateral ranges [a0, b0] at Z0 and [a1, b1] at Z1.
void groundQuad(cairo_t* cr, double camZ, double Z0, double a0, double b0, double Z1, double a1, double b1) {
  double z0 = Z0 - camZ, z1 = Z1 - camZ;
  if (z0 < kNear || z1 > kFar) return;
  cairo_move_to(cr, px(a0, z0), py(0, z0));
  cairo_line_to(cr, px(b0, z0), py(0, z0));
  cairo_line_to(cr, px(b1, z1), py(0, z1));
  cairo_line_to(cr, px(a1, z1), py(0, z1));
  cairo_close_path(cr);
}

// A rectangle standing upright across the road at distance z.
void uprightRect(cairo_t* cr, double x0, double x1, double y0, double y1, double z) {
  cairo_rectangle(cr, px(x0, z), py(y1, z), px(x1, z) - px(x0, z), py(y0, z) - py(y1, z));
}

void centredText(cairo_t* cr, const std::string& text, double cx, double cy, double size) {
  if (size < 2) return;  // too far away to be more than a smudge
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, text.c_str(), &ext);
  cairo_move_to(cr, cx - ext.width / 2 - ext.x_bearing, cy - ext.height / 2 - ext.y_bearing);
  cairo_show_text(cr, text.c_str());
}

double hash01(std::uint32_t k) {
  k ^= k >> 16;
  k *= 0x7feb352dU;
  k ^= k >> 15;
  k *= 0x846ca68bU;
  k ^= k >> 16;
  return (k & 0xffffff) / double(0x1000000);
}

struct Sprite {
  enum Kind { Tree, Fork, Gate, Runner } kind;
  double z;
  double x = 0, height = 0;
  int index = 0;
};

}  // namespace

void RoadPainter::paint(cairo_t* cr, int frame) const {
  double cz = camZ(frame);
  cairo_save(cr);
  paintSky(cr);
  paintGround(cr, cz);
  paintRoad(cr, cz);
  paintRoadMarks(cr, cz);
  paintFinishLine(cr, cz);
  // A faint haze hides where the ground stops being drawn.
  cairo_pattern_t* haze = cairo_pattern_create_linear(0, kHorizonY, 0, kHorizonY + 24);
  const Rgb& h = art_.palette.skyHorizon;
  cairo_pattern_add_color_stop_rgba(haze, 0, h.r, h.g, h.b, 0.85);
  cairo_pattern_add_color_stop_rgba(haze, 1, h.r, h.g, h.b, 0);
  cairo_set_source(cr, haze);
  cairo_rectangle(cr, 0, kHorizonY, kWidth, 24);
  cairo_fill(cr);
  cairo_pattern_destroy(haze);
  paintSprites(cr, frame);
  cairo_restore(cr);
}

void RoadPainter::paintSky(cairo_t* cr) const {
  const Palette& p = art_.palette;
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, kHorizonY);
  cairo_pattern_add_color_stop_rgb(sky, 0, p.skyTop.r, p.skyTop.g, p.skyTop.b);
  cairo_pattern_add_color_stop_rgb(sky, 1, p.skyHorizon.r, p.skyHorizon.g, p.skyHorizon.b);
  cairo_set_source(cr, sky);
  cairo_rectangle(cr, 0, 0, kWidth, kHorizonY + 1);
  cairo_fill(cr);
  cairo_pattern_destroy(sky);

  // Distant hills: far enough away that they do not move.
  struct Hill {
    double cx, width, height;
  };
  static constexpr Hill kHills[] = {{60, 260, 38}, {250, 200, 26}, {430, 300, 44}, {610, 220, 30}};
  setRgb(cr, p.hills);
  for (const Hill& hill : kHills) {
    cairo_save(cr);
    cairo_translate(cr, hill.cx, kHorizonY + 1);
    cairo_scale(cr, hill.width / 2, hill.height);
    cairo_arc(cr, 0, 0, 1, kPi, 2 * kPi);
    cairo_restore(cr);
    cairo_fill(cr);
  }
}

void RoadPainter::paintGround(cairo_t* cr, double cz) const {
  const Palette& p = art_.palette;
  setRgb(cr, p.grass);
  cairo_rectangle(cr, 0, kHorizonY, kWidth, kHeight - kHorizonY);
  cairo_fill(cr);
  // Darker bands across the grass every other 3 units: the sense of speed.
  constexpr double kBand = 3;
  setRgb(cr, p.grassDark);
  for (long k = long(std::floor((cz + kNear) / kBand)); k * kBand < cz + kFar; ++k)
    if (k % 2 != 0) groundBand(cr, cz, k * kBand, (k + 1) * kBand);
  cairo_fill(cr);
}

void RoadPainter::paintRoad(cairo_t* cr, double cz) const {
  const Palette& p = art_.palette;
  const std::vector<double> zs = samples();
  auto left = [](double Z) { return -outerEdge(Z); };
  auto right = [](double Z) { return outerEdge(Z); };

  strip(cr, cz, zs, left, right);
  setRgb(cr, p.road);
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  constexpr double kBand = 6;
  setRgb(cr, p.roadDark);
  for (long k = long(std::floor((cz + kNear) / kBand)); k * kBand < cz + kFar; ++k)
    if (k % 2 != 0) groundBand(cr, cz, k * kBand, (k + 1) * kBand);
  cairo_fill(cr);
  cairo_restore(cr);

  // White edge lines.
  constexpr double kLine = 0.15;
  cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
  strip(cr, cz, zs, left, [](double Z) { return -outerEdge(Z) + kLine; });
  cairo_fill(cr);
  strip(cr, cz, zs, [](double Z) { return outerEdge(Z) - kLine; }, right);
  cairo_fill(cr);

  // Between a fork's two roads: a striped island.
  auto island = [](double Z) { return std::max(0.0, laneOffset(Z) - kHalfLane); };
  strip(cr, cz, zs, [&](double Z) { return -island(Z); }, island);
  cairo_set_source_rgb(cr, 0.96, 0.96, 0.96);
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  cairo_set_source_rgb(cr, 0.85, 0.22, 0.18);
  constexpr double kStripe = 0.8;
  for (long k = long(std::floor((cz + kNear) / kStripe)); k * kStripe < cz + kFar; ++k)
    if (k % 2 != 0) groundBand(cr, cz, k * kStripe, (k + 1) * kStripe);
  cairo_fill(cr);
  cairo_restore(cr);
}

void RoadPainter::paintRoadMarks(cairo_t* cr, double cz) const {
  // Dashes down the middle of the road, or down the middle of each fork lane.
  constexpr double kPeriod = 4, kDash = 2, kHalfWidth = 0.08;
  cairo_set_source_rgb(cr, 0.97, 0.97, 0.90);
  for (long k = long(std::floor((cz + kNear) / kPeriod)); k * kPeriod < cz + kFar; ++k) {
    double Z0 = k * kPeriod, Z1 = Z0 + kDash;
    double c0 = laneOffset(Z0), c1 = laneOffset(Z1);
    bool single = c0 < 0.1 && c1 < 0.1;
    bool lanes = c0 > kHalfLane && c1 > kHalfLane;
    if (single) {
      groundQuad(cr, cz, Z0, -kHalfWidth, kHalfWidth, Z1, -kHalfWidth, kHalfWidth);
    } else if (lanes) {
      for (double side : {-1.0, 1.0})
        groundQuad(cr, cz, Z0, side * c0 - kHalfWidth, side * c0 + kHalfWidth, Z1, side * c1 - kHalfWidth,
                   side * c1 + kHalfWidth);
    }
  }
  cairo_fill(cr);
}

void RoadPainter::paintFinishLine(cairo_t* cr, double cz) const {
  constexpr int kColumns = 10, kRows = 2;
  constexpr double kDepth = 0.6;
  double Z0 = camZ(kFinishFrame) + kRunnerZ + kFinishAhead;
  double w = 2 * kHalfRoad / kColumns;
  for (int row = 0; row < kRows; ++row)
    for (int col = 0; col < kColumns; ++col) {
      bool dark = (row + col) % 2 != 0;
      if (dark) cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
      else cairo_set_source_rgb(cr, 0.97, 0.97, 0.97);
      double a = -kHalfRoad + col * w, za = Z0 + row * kDepth;
      groundQuad(cr, cz, za, a, a + w, za + kDepth, a, a + w);
      cairo_fill(cr);
    }
}

void RoadPainter::paintSprites(cairo_t* cr, int frame) const {
  double cz = camZ(frame);
  std::vector<Sprite> sprites;
  auto visible = [&](double Z) { return Z - cz >= kNear && Z - cz <= kFar; };

  constexpr double kTreeSpacing = 8;
  for (long k = long(std::floor(cz / kTreeSpacing)); k * kTreeSpacing < cz + kFar + kTreeSpacing; ++k)
    for (int side = 0; side < 2; ++side) {
      double Z = k * kTreeSpacing + side * kTreeSpacing / 2;
      if (!visible(Z)) continue;
      std::uint32_t key = std::uint32_t(k) * 2 + std::uint32_t(side);
      double x = (side ? 1 : -1) * (8 + 3 * hash01(key));
      sprites.push_back({Sprite::Tree, Z - cz, x, 3 + 1.5 * hash01(key ^ 0x9e3779b9U)});
    }
  for (int i = 0; i < int(kChoiceFrames.size()); ++i) {
    double Z = forkSplit(i) + kBoardAt;
    if (visible(Z)) sprites.push_back({Sprite::Fork, Z - cz, 0, 0, i});
  }
  for (int i = 0; i < int(kCheckFrames.size()); ++i) {
    double Z = camZ(kCheckFrames[i]) + kRunnerZ + kGateAhead;
    if (visible(Z)) sprites.push_back({Sprite::Gate, Z - cz, 0, 0, i});
  }
  sprites.push_back({Sprite::Runner, kRunnerZ});
  std::stable_sort(sprites.begin(), sprites.end(), [](const Sprite& a, const Sprite& b) { return a.z > b.z; });

  for (const Sprite& s : sprites) switch (s.kind) {
      case Sprite::Tree: paintTree(cr, s.x, s.z, s.height); break;
      case Sprite::Fork: paintFork(cr, s.index, s.z); break;
      case Sprite::Gate: paintGate(cr, s.index, s.z); break;
      case Sprite::Runner: paintRunner(cr, frame); break;
    }
}

void RoadPainter::paintTree(cairo_t* cr, double x, double z, double height) const {
  double scale = kFocal / z;
  cairo_set_source_rgb(cr, 0.42, 0.28, 0.16);
  uprightRect(cr, x - 0.15, x + 0.15, 0, height * 0.45, z);
  cairo_fill(cr);
  setRgb(cr, art_.palette.trees);
  cairo_arc(cr, px(x, z), py(height * 0.68, z), height * 0.3 * scale, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_arc(cr, px(x - 0.25, z), py(height * 0.55, z), height * 0.22 * scale, 0, 2 * kPi);
  cairo_arc(cr, px(x + 0.3, z), py(height * 0.52, z), height * 0.2 * scale, 0, 2 * kPi);
  cairo_fill(cr);
}

// The course table writes its modifiers as the rules read them ("*3", "/2"); a board shows
// the signs a player reads ("×3", "÷2").
std::string RoadPainter::boardText(const char* modifier) {
  std::string shown(modifier);
  if (shown.empty()) return shown;
  if (shown[0] == '*') shown.replace(0, 1, "\u00d7");
  else if (shown[0] == '/') shown.replace(0, 1, "\u00f7");
  return shown;
}

void RoadPainter::paintFork(cairo_t* cr, int choice, double z) const {
  constexpr double kHalfBoard = 1.7, kBottom = 2.3, kTop = 3.9, kText = 1.0;
  for (int side = 0; side < 2; ++side) {
    double c = (side == 0 ? -1 : 1) * kLaneOffset;
    const char* text = art_.roads[choice][side];
    cairo_set_source_rgb(cr, 0.25, 0.25, 0.28);
    uprightRect(cr, c - kHalfBoard + 0.15, c - kHalfBoard + 0.3, 0, kBottom, z);
    uprightRect(cr, c + kHalfBoard - 0.3, c + kHalfBoard - 0.15, 0, kBottom, z);
    cairo_fill(cr);
    // Boards that make the power grow are blue, the others red.
    bool grows = text[0] == '+' || text[0] == '*';
    if (grows) cairo_set_source_rgb(cr, 0.13, 0.42, 0.85);
    else cairo_set_source_rgb(cr, 0.82, 0.22, 0.18);
    uprightRect(cr, c - kHalfBoard, c + kHalfBoard, kBottom, kTop, z);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, std::max(0.5, 0.08 * kFocal / z));
    cairo_stroke(cr);
    centredText(cr, boardText(text).c_str(), px(c, z), py((kBottom + kTop) / 2, z), kText * kFocal / z);
  }
}

void RoadPainter::paintGate(cairo_t* cr, int check, double z) const {
  constexpr double kHalf = 3.4, kBottom = 2.6, kTop = 3.8, kText = 0.85;
  cairo_set_source_rgb(cr, 0.55, 0.38, 0.10);
  uprightRect(cr, -kHalf, -kHalf + 0.4, 0, kTop, z);
  uprightRect(cr, kHalf - 0.4, kHalf, 0, kTop, z);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 0.96, 0.76, 0.16);
  uprightRect(cr, -kHalf, kHalf, kBottom, kTop, z);
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0.55, 0.38, 0.10);
  cairo_set_line_width(cr, std::max(0.5, 0.08 * kFocal / z));
  cairo_stroke(cr);
  cairo_set_source_rgb(cr, 0.20, 0.12, 0.04);
  std::string text = "Target " + std::to_string(art_.targets[check]);
  centredText(cr, text, px(0, z), py((kBottom + kTop) / 2, z), kText * kFocal / z);
}

void RoadPainter::paintRunner(cairo_t* cr, int frame) const {
  // Drawn in the runner's own units (y up, feet at the origin), one stride every 18 frames.
  double phase = frame * 2 * kPi / 18;
  double scale = kFocal / kRunnerZ;
  cairo_save(cr);
  cairo_translate(cr, kCentreX, py(0, kRunnerZ));
  cairo_scale(cr, scale, -scale);

  cairo_save(cr);
  cairo_scale(cr, 1, 0.18);
  cairo_arc(cr, 0, 0, 0.38, 0, 2 * kPi);
  cairo_restore(cr);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
  cairo_fill(cr);

  cairo_translate(cr, 0, 0.05 * std::fabs(std::cos(phase)));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);

  // Legs: the one swinging back lifts its foot towards the camera.
  for (int i = 0; i < 2; ++i) {
    double x = i == 0 ? -0.11 : 0.11;
    double lift = std::max(0.0, std::sin(phase + i * kPi)) * 0.32;
    cairo_set_source_rgb(cr, 0.93, 0.74, 0.58);
    cairo_set_line_width(cr, 0.13);
    cairo_move_to(cr, x, 0.78);
    cairo_line_to(cr, x * 1.05, 0.42 + lift * 0.4);
    cairo_line_to(cr, x * 1.1, 0.08 + lift);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, x * 1.1, 0.04 + lift);
    cairo_scale(cr, 0.1, 0.06 + lift * 0.12);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_set_source_rgb(cr, lift > 0.05 ? 0.55 : 0.95, lift > 0.05 ? 0.55 : 0.95, lift > 0.05 ? 0.6 : 0.95);
    cairo_fill(cr);
  }
  // Shorts, shirt, arms swinging against the legs, head seen from behind.
  cairo_set_source_rgb(cr, 0.12, 0.16, 0.38);
  cairo_rectangle(cr, -0.22, 0.66, 0.44, 0.24);
  cairo_fill(cr);
  for (int i = 0; i < 2; ++i) {
    double side = i == 0 ? -1 : 1;
    double swing = -std::sin(phase + i * kPi);
    cairo_set_source_rgb(cr, 0.93, 0.74, 0.58);
    cairo_set_line_width(cr, 0.09);
    cairo_move_to(cr, side * 0.25, 1.28);
    cairo_line_to(cr, side * 0.34, 1.08 + 0.06 * swing);
    cairo_line_to(cr, side * 0.30, 0.94 + 0.16 * swing);
    cairo_stroke(cr);
  }
  cairo_set_source_rgb(cr, 0.86, 0.20, 0.20);
  cairo_move_to(cr, -0.24, 0.86);
  cairo_line_to(cr, 0.24, 0.86);
  cairo_line_to(cr, 0.27, 1.34);
  cairo_line_to(cr, -0.27, 1.34);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 0.93, 0.74, 0.58);
  cairo_rectangle(cr, -0.05, 1.32, 0.10, 0.06);
  cairo_fill(cr);
  cairo_arc(cr, -0.125, 1.47, 0.03, 0, 2 * kPi);
  cairo_arc(cr, 0.125, 1.47, 0.03, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 0.22, 0.14, 0.08);
  cairo_arc(cr, 0, 1.48, 0.125, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace videogen
