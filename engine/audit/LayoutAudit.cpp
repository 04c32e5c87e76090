#include "engine/audit/LayoutAudit.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/platform/CanvasView.h"
#include "engine/platform/OffscreenCanvas.h"
#include "engine/platform/SceneCollector.h"
#include "engine/ui/TextBreaks.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/Utf8.h"
#include "engine/ui/Widgets.h"

namespace engine {

namespace {

// A pixel's channels differ by more than this (summed over r, g, b) where a text drew.
constexpr int kInkThreshold = 30;
// The share of a run's fullest coverage from which a pixel counts as the text's own colour
// (not its edge).
constexpr double kCoreShare = 0.6;
// Ink may pass its box by this many pixels (anti-aliasing of the last row or column).
constexpr int kInkSlack = 1;
// A panel covering at least this share of the canvas is a backdrop, not a card.
constexpr float kBackdropShare = 0.9f;

double luminanceOf(Uint32 argb) {
  return relativeLuminance({((argb >> 16) & 0xFF) / 255.0f, ((argb >> 8) & 0xFF) / 255.0f, (argb & 0xFF) / 255.0f, 1});
}

double ratioOf(double la, double lb) { return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05); }

int channelDiff(Uint32 a, Uint32 b) {
  int d = 0;
  for (int shift : {16, 8, 0}) d += std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF));
  return d;
}

Rect rectOf(const Box& b) { return {b.x, b.y, b.w, b.h}; }

float area(const Rect& r) { return std::max(0.0f, r.w) * std::max(0.0f, r.h); }

Rect intersection(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool overlaps(const Rect& a, const Rect& b) { return area(intersection(a, b)) > 0.5f; }

bool containsRect(const Rect& outer, const Rect& inner) {
  return inner.x >= outer.x - 0.01f && inner.y >= outer.y - 0.01f && inner.x + inner.w <= outer.x + outer.w + 0.01f &&
         inner.y + inner.h <= outer.y + outer.h + 0.01f;
}

Rect grown(const Rect& r, float d) { return {r.x - d, r.y - d, r.w + 2 * d, r.h + 2 * d}; }

bool isAncestor(const Object* a, const Object* b) {
  for (const Object* o = b ? b->parent() : nullptr; o; o = o->parent())
    if (o == a) return true;
  return false;
}

std::string fmt(const char* f, double a, double b = 0, double c = 0, double d = 0) {
  char buf[160];
  std::snprintf(buf, sizeof buf, f, a, b, c, d);
  return buf;
}

std::string sizeText(const Rect& r) { return fmt("%.0fx%.0f", r.w, r.h); }

// A text for a message: on one line, and cut after 29 characters as a player sees them.
std::string quote(const std::string& text) {
  std::string t;
  for (char c : sanitizeUtf8(text)) t += c == '\n' ? ' ' : c;
  std::vector<std::size_t> bounds = graphemeBounds(t);
  if (bounds.size() > 33) t = t.substr(0, bounds[29]) + "...";
  return "\"" + t + "\"";
}

const Rect kCanvas{-kCanvasWidth / 2, -kCanvasHeight / 2, kCanvasWidth, kCanvasHeight};

// The pixels of one text's neighbourhood before and after the text was drawn.
struct TextShot {
  std::size_t index = 0;
  const TextCommand* cmd = nullptr;
  Object* object = nullptr;
  PixelRect region;
  std::vector<Uint32> before, after;
};

struct Target {
  Object* object = nullptr;
  Button* button = nullptr;
  Rect hit;
  bool reachable = false;
};

class Auditor {
 public:
  Auditor(Engine& engine, OffscreenCanvas& canvas, const AuditRules& rules)
      : engine_(engine), canvas_(canvas), rules_(rules), view_(canvas.surface()->w, canvas.surface()->h) {}

  std::vector<AuditFinding> run() {
    list_ = SceneCollector::collect(engine_);
    engine_.forEachObject([&](Object& o) { byId_[o.instanceId()] = &o; });
    for (std::size_t i = 0; i < list_.commands.size(); ++i) {
      std::int64_t owner = ownerOf(list_.commands[i]);
      if (owner && !firstCommand_.count(owner)) firstCommand_[owner] = i;
    }
    canvas_.paint(list_);  // makes every texture, so the text blocks' sizes are known
    prepareShots();
    canvas_.paint(list_, [&](std::size_t k) { step(k); });
    checkTexts();
    checkDeclaredSizes();
    findTargets();
    checkTargets();
    checkFaces();
    checkPanels();
    checkTips();
    return std::move(out_);
  }

 private:
  static std::int64_t ownerOf(const DrawCommand& c) {
    return std::visit([](const auto& x) { return x.owner; }, c);
  }
  Object* objectOf(std::int64_t id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
  }
  void add(const char* rule, const Object* o, std::string measured) {
    out_.push_back({rule, o ? o->path() : std::string("?"), std::move(measured)});
  }

  // ---- pixels ------------------------------------------------------------------------------

  PixelRect clipped(PixelRect r) const {
    SDL_Surface* s = canvas_.surface();
    int x0 = std::max(0, r.x), y0 = std::max(0, r.y);
    int x1 = std::min(s->w, r.x + r.w), y1 = std::min(s->h, r.y + r.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  }

  void prepareShots() {
    shotAt_.assign(list_.commands.size() + 1, -1);
    for (std::size_t i = 0; i < list_.commands.size(); ++i) {
      auto* t = std::get_if<TextCommand>(&list_.commands[i]);
      if (!t) continue;
      Object* o = objectOf(t->owner);
      const TextTextures::Entry* e = canvas_.painter().texts().find(t->owner, t->slot);
      if (!o || !e || e->lineHeight <= 0) continue;
      PixelRect box = view_.toPixels(rectOf(t->box));
      int dx = std::max(0, e->width - box.w) + 4, dy = std::max(0, e->height - box.h) + 4;
      TextShot shot;
      shot.index = i;
      shot.cmd = t;
      shot.object = o;
      shot.region = clipped({box.x - dx, box.y - dy, box.w + 2 * dx, box.h + 2 * dy});
      shotAt_[i] = int(shots_.size());
      shots_.push_back(std::move(shot));
    }
  }

  void capture(const PixelRect& r, std::vector<Uint32>& into) const {
    SDL_Surface* s = canvas_.surface();
    into.resize(std::size_t(r.w) * std::size_t(r.h));
    for (int y = 0; y < r.h; ++y) {
      auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + (r.y + y) * s->pitch);
      std::copy(row + r.x, row + r.x + r.w, into.begin() + std::ptrdiff_t(y) * r.w);
    }
  }

  void step(std::size_t k) {
    if (k > 0 && shotAt_[k - 1] >= 0) capture(shots_[std::size_t(shotAt_[k - 1])].region, shots_[std::size_t(shotAt_[k - 1])].after);
    if (k < list_.commands.size() && shotAt_[k] >= 0)
      capture(shots_[std::size_t(shotAt_[k])].region, shots_[std::size_t(shotAt_[k])].before);
  }

  // ---- text-fit and contrast ---------------------------------------------------------------

  void checkTexts() {
    for (auto& shot : shots_) {
      const TextCommand& t = *shot.cmd;
      const TextTextures::Entry* e = canvas_.painter().texts().find(t.owner, t.slot);
      if (!e || shot.before.size() != shot.after.size()) continue;
      PixelRect box = view_.toPixels(rectOf(t.box));
      std::string what = t.runs ? quote(shot.object->get<Text>() ? shot.object->get<Text>()->text() : "") : quote(t.literal);
      // Fields show one line clipped to their box by design; only labels must fit.
      if (t.runs && !TextTextures::fitsBox(e->lines, e->longest, e->brokenWord, e->drawnPixels, e->lineHeight, box.w, box.h)) {
        std::string m;
        if (e->brokenWord) m = what + " breaks a word over " + std::to_string(e->lines) + " lines";
        else if (e->longest > box.w) m = what + fmt(" is %.0f px wide, its box %.0f px", e->longest, box.w);
        else m = what + fmt(" needs %.0f lines at %.0f px, its box is %.0f px high", e->lines, e->drawnPixels, box.h);
        add("text-fit", shot.object, m + (e->drawnPixels < e->pixels ? fmt(" (best fit down to %.0f px)", e->drawnPixels) : ""));
      }
      // Ink: the pixels the text changed.
      int x0 = INT32_MAX, y0 = INT32_MAX, x1 = -1, y1 = -1;
      const PixelRect& r = shot.region;
      for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x) {
          std::size_t k = std::size_t(y) * r.w + x;
          int d = channelDiff(shot.before[k], shot.after[k]);
          if (d <= kInkThreshold) continue;
          x0 = std::min(x0, r.x + x), y0 = std::min(y0, r.y + y), x1 = std::max(x1, r.x + x), y1 = std::max(y1, r.y + y);
        }
      if (x1 < 0) {
        if (t.runs) add("contrast", shot.object, what + " draws no visible pixel: 1.00:1");
        continue;
      }
      PixelRect ink{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
      if (t.runs) {
        int past = outside(ink, box);
        if (past > kInkSlack) add("text-fit", shot.object, what + fmt(" draws %.0f px outside its box", past));
        else if (Object* face = drawnParent(*shot.object)) {
          int beyond = outside(ink, view_.toPixels(face->rect().worldRect()));
          if (beyond > kInkSlack) add("text-fit", shot.object, what + fmt(" draws %.0f px outside the face of ", beyond) + face->path());
        }
      }
      float units = float(e->drawnPixels) / view_.scale();
      if (units + 0.01f < rules_.minTextSize())
        add("text-size", shot.object, what + fmt(" is drawn at %.1f units, needs %.1f (%.0f dp)", units,
                                                 rules_.minTextSize(), rules_.minTextDp));
      checkContrast(shot, what, *e, coveredLater(shot));
    }
  }

  // The smallest size each text of the tree, shown or not, may be drawn at: its fontSize,
  // or its minFontSize when best fit may shrink it. A state that shows it may not be in
  // the table.
  void checkDeclaredSizes() {
    engine_.forEachObject(
        [&](Object& o) {
          const Text* t = o.get<Text>();
          if (!t) return;
          bool shrinks = t->minFontSize > 0 && t->minFontSize < t->fontSize;
          float smallest = shrinks ? t->minFontSize : t->fontSize;
          if (smallest + 0.01f < rules_.minTextSize())
            add("text-size", &o, quote(t->text()) + fmt(shrinks ? " may shrink to %.0f units (minFontSize), needs %.1f (%.0f dp)"
                                                                : " is set at %.0f units (fontSize), needs %.1f (%.0f dp)",
                                                        smallest, rules_.minTextSize(), rules_.minTextDp));
        },
        false);
  }

  static int outside(const PixelRect& ink, const PixelRect& box) {
    return std::max({box.x - ink.x, ink.x + ink.w - (box.x + box.w), box.y - ink.y, ink.y + ink.h - (box.y + box.h), 0});
  }

  // The parent of `o` when it draws an image under it (a button, a badge, a card).
  Object* drawnParent(const Object& o) const {
    Object* p = o.parent();
    if (!p || !firstCommand_.count(p->instanceId())) return nullptr;
    const DrawCommand& c = list_.commands[firstCommand_.at(p->instanceId())];
    return std::holds_alternative<TextCommand>(c) ? nullptr : p;
  }

  // Which pixels of the shot's region something drawn later lies over (not the text's own
  // children): those show something else, and are not the text's to measure.
  std::vector<bool> coveredLater(const TextShot& shot) const {
    const PixelRect& r = shot.region;
    std::vector<bool> covered(std::size_t(r.w) * std::size_t(r.h), false);
    for (std::size_t j = shot.index + 1; j < list_.commands.size(); ++j) {
      const DrawCommand& c = list_.commands[j];
      Object* o = objectOf(ownerOf(c));
      if (o == shot.object || isAncestor(shot.object, o)) continue;
      PixelRect b = view_.toPixels(rectOf(std::visit([](const auto& x) { return x.box; }, c)));
      int x0 = std::max(b.x, r.x), y0 = std::max(b.y, r.y);
      int x1 = std::min(b.x + b.w, r.x + r.w), y1 = std::min(b.y + b.h, r.y + r.h);
      for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) covered[std::size_t(y - r.y) * r.w + std::size_t(x - r.x)] = true;
    }
    return covered;
  }

  // Contrast per colour run: each changed pixel counts for the run whose colour it is
  // nearest, so that a short pale word in a rich text is measured on its own.
  void checkContrast(const TextShot& shot, const std::string& what, const TextTextures::Entry& e,
                     const std::vector<bool>& covered) {
    std::vector<Color> colours;
    std::vector<std::string> texts;
    if (shot.cmd->runs) {
      for (const TextRun& run : *shot.cmd->runs) {
        Color c = run.color.value_or(shot.cmd->color);
        auto at = std::find(colours.begin(), colours.end(), c);
        if (at == colours.end()) {
          colours.push_back(c);
          texts.push_back(run.text);
        } else {
          texts[std::size_t(at - colours.begin())] += run.text;
        }
      }
    }
    if (colours.empty()) colours.push_back(shot.cmd->color);
    // A drawn pixel is the text's colour over what was behind it at some coverage: the run
    // whose colour explains the change best owns the pixel, and it counts when it is covered
    // nearly as much as the run's most covered pixel (not an anti-aliased edge; a text drawn
    // half transparent is measured as it shows).
    auto rgb = [](Uint32 argb) {
      return std::array<double, 3>{double((argb >> 16) & 0xFF), double((argb >> 8) & 0xFF), double(argb & 0xFF)};
    };
    std::vector<int> group(shot.before.size(), -1);
    std::vector<double> coverOf(shot.before.size(), 0), mostCover(colours.size(), 0);
    for (std::size_t k = 0; k < shot.before.size(); ++k) {
      if (covered[k] || channelDiff(shot.before[k], shot.after[k]) <= kInkThreshold) continue;
      auto bg = rgb(shot.before[k]), now = rgb(shot.after[k]);
      double bestResidual = 1e18, bestCover = 0;
      int best = -1;
      for (std::size_t i = 0; i < colours.size(); ++i) {
        std::array<double, 3> own{colours[i].r * 255.0, colours[i].g * 255.0, colours[i].b * 255.0};
        double vv = 0, wv = 0;
        for (int c = 0; c < 3; ++c) vv += (own[c] - bg[c]) * (own[c] - bg[c]), wv += (now[c] - bg[c]) * (own[c] - bg[c]);
        if (vv < 1) continue;
        double cover = wv / vv, residual = 0;
        for (int c = 0; c < 3; ++c) residual += std::pow(now[c] - bg[c] - cover * (own[c] - bg[c]), 2);
        if (residual < bestResidual) bestResidual = residual, bestCover = cover, best = int(i);
      }
      if (best < 0 || bestCover <= 0) continue;
      group[k] = best;
      coverOf[k] = bestCover;
      mostCover[std::size_t(best)] = std::max(mostCover[std::size_t(best)], bestCover);
    }
    float units = float(e.drawnPixels) / view_.scale();
    bool large = units + 0.01f >= rules_.largeSize() || (shot.cmd->bold && units + 0.01f >= rules_.largeBoldSize());
    double need = large ? rules_.largeContrast : rules_.normalContrast;
    for (std::size_t g = 0; g < colours.size(); ++g) {
      std::vector<double> ratios;
      for (std::size_t k = 0; k < shot.before.size(); ++k) {
        if (group[k] == int(g) && coverOf[k] >= kCoreShare * mostCover[g]) ratios.push_back(ratioOf(luminanceOf(shot.after[k]), luminanceOf(shot.before[k])));
      }
      if (ratios.empty()) continue;
      std::nth_element(ratios.begin(), ratios.begin() + std::ptrdiff_t(ratios.size() / 2), ratios.end());
      double median = ratios[ratios.size() / 2];
      if (median + 1e-9 >= need) continue;
      std::string run = colours.size() > 1 ? " (its run " + quote(texts[g]) + ")" : std::string();
      add("contrast", shot.object,
          what + run + fmt(" %.2f:1, needs %.1f:1 (", median, need) + (large ? "large" : "normal") + " text)");
    }
  }

  // ---- targets -----------------------------------------------------------------------------

  void findTargets() {
    engine_.forEachObject([&](Object& o) {
      Button* b = o.get<Button>();
      InputField* f = o.get<InputField>();
      if (!(b && b->isEnabled()) && !(f && f->isEnabled())) return;
      Target t;
      t.object = &o;
      t.button = b && b->isEnabled() ? b : nullptr;
      t.hit = UiInput::hitRect(o);
      targets_.push_back(t);
    });
    for (auto& t : targets_) {
      Vec2 c{t.hit.x + t.hit.w / 2, t.hit.y + t.hit.h / 2};
      Object* hit = engine_.input().hitTest(c);
      t.reachable = reaches(t, hit);
      if (t.reachable || !hit || blockedWhole(t)) continue;
      const Target* other = targetOf(hit);
      if (other) add("target-overlap", t.object, "its centre presses " + other->object->path());
      else if (!isLayer(*hit, t)) add("covered", t.object, "its centre goes to " + hit->path() + ", which is not interactive");
    }
  }

  // Whether `o` is a declared modal (Image::modal) or lies on one.
  static bool isModal(const Object& o) {
    for (const Object* a = &o; a; a = a->parent())
      if (auto* img = a->get<Image>(); img && img->isEnabled() && img->modal) return true;
    return false;
  }

  // Whether a declared modal drawn above the target takes presses over the whole of it: a
  // backdrop or wait cover, which is meant to block it. Any other cover is a fault, even a
  // fully transparent one.
  bool blockedWhole(const Target& t) const {
    bool after = false, blocked = false;
    engine_.forEachObject([&](Object& o) {
      if (&o == t.object) after = true;
      else if (after && !blocked && !isAncestor(t.object, &o) && UiInput::isRaycastTarget(o) && isModal(o))
        blocked = containsRect(UiInput::hitRect(o), t.hit);
    });
    return blocked;
  }

  // A panel or tip with targets of its own is a layer over the screen, judged by the panel
  // and tip rules; covering is what pictures and labels do.
  // Only the part of its chain that is not shared with the target `t` counts.
  bool isLayer(const Object& o, const Target& t) const {
    for (const Object* a = &o; a && !isAncestor(a, t.object); a = a->parent())
      for (auto& u : targets_)
        if (isAncestor(a, u.object)) return true;
    return false;
  }

  // Whether a press on `hit` goes to the target `t`.
  static bool reaches(const Target& t, Object* hit) {
    if (t.button) return UiInput::buttonFor(hit) == t.button;
    for (Object* o = hit; o; o = o->parent()) {
      if (o == t.object) return true;
      if (o->get<Button>()) return false;
    }
    return false;
  }

  // The target a press on `hit` goes to, if any.
  const Target* targetOf(Object* hit) const {
    for (auto& t : targets_)
      if (reaches(t, hit)) return &t;
    return nullptr;
  }

  template <class Fn>
  static void sample(const Rect& r, Fn fn) {
    Rect in = intersection(r, kCanvas);
    if (in.w <= 0 || in.h <= 0) return;
    int nx = std::clamp(int(in.w / 6), 2, 16), ny = std::clamp(int(in.h / 6), 2, 16);
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i) fn(Vec2{in.x + in.w * (i + 0.5f) / nx, in.y + in.h * (j + 0.5f) / ny});
  }

  void checkTargets() {
    float need = rules_.minTarget();
    for (std::size_t a = 0; a < targets_.size(); ++a) {
      const Target& t = targets_[a];
      if (!t.reachable) continue;
      if (t.hit.w + 0.01f < need || t.hit.h + 0.01f < need)
        add("target-size", t.object, sizeText(t.hit) + fmt(", needs at least %.0fx%.0f", need, need));
      for (std::size_t b = a + 1; b < targets_.size(); ++b) {
        const Target& u = targets_[b];
        if (!u.reachable || isAncestor(t.object, u.object) || isAncestor(u.object, t.object)) continue;
        Rect both = intersection(t.hit, u.hit);
        if (area(both) > 0.5f) add("target-overlap", t.object, "overlaps " + u.object->path() + " by " + sizeText(both));
        else checkGap(t, u);
      }
      // Parts of the press area that go to something that is not interactive.
      std::unordered_map<Object*, int> lost;
      int total = 0;
      sample(t.hit, [&](Vec2 p) {
        ++total;
        Object* hit = engine_.input().hitTest(p);
        if (!hit || reaches(t, hit) || targetOf(hit) || isLayer(*hit, t)) return;
        if (!containsRect(UiInput::hitRect(*hit), t.hit)) ++lost[hit];
      });
      for (auto& [o, n] : lost)
        add("covered", t.object, fmt("%.0f%% of its press area goes to ", 100.0 * n / std::max(1, total)) + o->path());
    }
  }

  // Neighbours: the drawn rectangles of two targets whose press areas do not overlap.
  void checkGap(const Target& t, const Target& u) {
    Rect a = t.object->rect().worldRect(), b = u.object->rect().worldRect();
    float dx = std::max({b.x - (a.x + a.w), a.x - (b.x + b.w), 0.0f});
    float dy = std::max({b.y - (a.y + a.h), a.y - (b.y + b.h), 0.0f});
    float gap = std::max(dx, dy);
    if (gap + 0.01f < rules_.minGap())
      add("target-gap", t.object, fmt("%.1f units from ", gap) + u.object->path() +
                                      fmt(", needs %.1f (%.0f dp)", rules_.minGap(), rules_.gapDp));
  }

  // Objects drawn on or touching a button's face must pass presses to it.
  void checkFaces() {
    for (const Target& t : targets_) {
      if (!t.reachable || !t.button) continue;
      Rect face = t.object->rect().worldRect();
      Rect reach = grown(face, rules_.faceReach);
      for (auto& [id, index] : firstCommand_) {
        Object* o = objectOf(id);
        if (!o || o == t.object || isAncestor(o, t.object)) continue;
        Rect r = o->rect().worldRect();
        bool own = isAncestor(t.object, o);
        if (own) {
          if (UiInput::buttonFor(o) != t.button || (o->get<InputField>() && o->get<InputField>()->isEnabled())) continue;
        } else {
          if (UiInput::buttonFor(o) || o->getInParents<InputField>()) continue;
          if (!overlaps(r, reach) || containsRect(r, face) || area(r) > 2 * area(face) || !aligned(r, face)) continue;
        }
        int total = 0, deaf = 0;
        sample(r, [&](Vec2 p) {
          ++total;
          if (t.hit.contains(p)) return;  // inside the press area: the covered rule's
          Object* hit = engine_.input().hitTest(p);
          if (reaches(t, hit)) return;
          if (hit && targetOf(hit)) return;
          if (hit && containsRect(UiInput::hitRect(*hit), reach) && !isAncestor(t.object, hit) && hit != o) return;
          ++deaf;
        });
        if (deaf > 0)
          add("face-deaf", o, fmt("%.0f%% of it does not press ", 100.0 * deaf / std::max(1, total)) + t.object->path());
      }
    }
  }

  // A neighbour reads as part of a button when it sits centred above, below or beside it.
  static bool aligned(const Rect& r, const Rect& face) {
    float dx = std::abs((r.x + r.w / 2) - (face.x + face.w / 2)), dy = std::abs((r.y + r.h / 2) - (face.y + face.h / 2));
    return dx <= face.w / 4 || dy <= face.h / 4;
  }

  // ---- panels and tips ---------------------------------------------------------------------

  bool holdsContent(const Object& panel) const {
    bool found = false;
    for (auto& [id, index] : firstCommand_) {
      Object* o = objectOf(id);
      if (found || !o || !isAncestor(&panel, o)) continue;
      if (std::holds_alternative<TextCommand>(list_.commands[index]) || o->get<Button>() || o->get<InputField>()) found = true;
    }
    return found;
  }

  static bool isBackdrop(const Rect& box) { return area(intersection(box, kCanvas)) >= kBackdropShare * area(kCanvas); }

  // Whether a card the panel lies on (a drawn ancestor that is not a backdrop) already lies
  // over `r`: that card is the one that must hide it.
  bool underOwnCard(const Object& panel, const Rect& r) const {
    for (const Object* a = panel.parent(); a; a = a->parent()) {
      auto it = firstCommand_.find(a->instanceId());
      if (it == firstCommand_.end() || std::holds_alternative<TextCommand>(list_.commands[it->second])) continue;
      Rect ab = rectOf(std::visit([](const auto& x) { return x.box; }, list_.commands[it->second]));
      if (!isBackdrop(ab) && overlaps(ab, r)) return true;
    }
    return false;
  }

  void checkPanels() {
    for (auto& [id, index] : firstCommand_) {
      Object* panel = objectOf(id);
      const DrawCommand& c = list_.commands[index];
      if (!panel || std::holds_alternative<TextCommand>(c) || std::holds_alternative<VideoCommand>(c)) continue;
      Rect box = rectOf(std::visit([](const auto& x) { return x.box; }, c));
      if (panel->get<Button>() || panel->get<InputField>()) continue;
      if (isBackdrop(box) || !holdsContent(*panel)) continue;
      const Object* under = nullptr;
      for (std::size_t j = 0; j < index && !under; ++j) {
        Object* o = objectOf(ownerOf(list_.commands[j]));
        if (!o || o == panel || isAncestor(o, panel) || isAncestor(panel, o)) continue;
        bool content = std::holds_alternative<TextCommand>(list_.commands[j]) || o->get<Button>() || o->get<InputField>();
        if (!content) continue;
        Rect b = rectOf(std::visit([](const auto& x) { return x.box; }, list_.commands[j]));
        if (area(intersection(b, box)) >= 16 && !underOwnCard(*panel, b)) under = o;
      }
      if (!under) continue;
      float alpha = 1;
      if (auto* f = std::get_if<FillCommand>(&c)) alpha = f->color.a;
      if (auto* p = std::get_if<PictureCommand>(&c)) {
        alpha = p->color.a;
        const PictureTextures::Entry* e = canvas_.painter().pictures().get(p->file);
        if (e && !e->opaque && alpha >= 0.999f) {
          add("modal-opaque", panel, "its picture has see-through pixels, over " + under->path());
          continue;
        }
      }
      if (alpha < 0.999f) add("modal-opaque", panel, fmt("alpha %.2f, needs 1.00, over ", alpha) + under->path());
    }
  }

  void checkTips() {
    for (auto& [tipPath, values] : rules_.tipReports) {
      Object* tip = engine_.findObject(tipPath);
      if (!tip || !tip->active()) continue;
      Rect tr = tip->rect().worldRect();
      for (auto& v : values) {
        Object* value = engine_.findObject(v);
        if (!value || !value->active()) continue;
        Rect both = intersection(tr, value->rect().worldRect());
        if (area(both) > 0.5f) add("tip-covers", tip, "covers " + value->path() + " by " + sizeText(both));
      }
    }
  }

  Engine& engine_;
  OffscreenCanvas& canvas_;
  const AuditRules& rules_;
  CanvasView view_;
  DisplayList list_;
  std::unordered_map<std::int64_t, Object*> byId_;
  std::map<std::int64_t, std::size_t> firstCommand_;
  std::vector<TextShot> shots_;
  std::vector<int> shotAt_;
  std::vector<Target> targets_;
  std::vector<AuditFinding> out_;
};

}  // namespace

std::string targetDerivation(const AuditRules& r) {
  double inch = r.targetDp / 160.0, perInch = kCanvasHeight / r.canvasInches;
  char buf[256];
  std::snprintf(buf, sizeof buf,
                "touch target: %.0f dp = %.0f/160 in = %.3f in; the %.0f-unit canvas height shown on %.1f in is "
                "%.1f units per inch, so %.0f dp = %.1f canvas units",
                double(r.targetDp), double(r.targetDp), inch, double(kCanvasHeight), double(r.canvasInches), perInch,
                double(r.targetDp), double(r.minTarget()));
  return buf;
}

std::vector<AuditFinding> auditScreen(Engine& engine, OffscreenCanvas& canvas, const AuditRules& rules) {
  return Auditor(engine, canvas, rules).run();
}

}  // namespace engine
