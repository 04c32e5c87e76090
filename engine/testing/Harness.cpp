/*
 * Drives an Engine frame by frame and turns object paths into taps, typed text and readable
 * property strings. The waits loop over engine_.frame until the game clock, a real-time budget or
 * the tick counter reaches its target. Taps, typing and property reads resolve their object
 * through find, then work from its world rectangle, so a tap presses the same centre that the
 * "center" property reports. Failure comes back as false, nullopt or a null pointer, with the
 * reason in `why` when the caller passed one.
 */
#include "engine/testing/Harness.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/ui/UiInput.h"
#include "engine/ui/Widgets.h"

namespace engine {

std::string formatNumber(double v) {
  // Whole values print as plain digits: 1500000 gives "1500000", where %g would give "1.5e+06".
  // The finite test and the 1e15 bound also keep the cast within the range of long long.
  if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
  char buf[32];
  // Precision grows until the text reads back to the same float. 0.1f widened to double is
  // 0.100000001..., yet one digit already reads back equal, so the result is "0.1". Nine digits
  // are enough for any float; NaN equals nothing, so it leaves through the return below the loop.
  for (int prec = 1; prec <= 9; ++prec) {
    std::snprintf(buf, sizeof buf, "%.*g", prec, v);
    if (float(std::strtod(buf, nullptr)) == float(v)) return buf;
  }
  return buf;
}

void Harness::frames(int n, double realSeconds) {
  for (int i = 0; i < n; ++i) engine_.frame(realSeconds);
}

bool Harness::waitGame(double seconds) {
  engine_.bridge().backend().settle();
  double target = engine_.gameTime() + seconds;
  // The 1e-9 slack accepts rounding error in the summed game time; without it an extra, almost
  // empty frame could run.
  for (int frame = 0; engine_.gameTime() < target - 1e-9; ++frame) {
    if (frame >= kMaxFrames) return false;
    float scale = engine_.timeScale();
    // At a scale of 0 the game may still set it back itself (a real-time call): keep going.
    double remainingReal = scale > 0 ? (target - engine_.gameTime()) / scale : kFrame;
    // The remaining time is in real seconds: with 0.01 game seconds left at scale 2 it is 0.005,
    // shorter than kFrame, so the wait does not overshoot.
    engine_.frame(std::min(kFrame, remainingReal));
  }
  return true;
}

void Harness::waitReal(double seconds) {
  engine_.bridge().backend().settle();
  // Repeated subtraction can leave a tiny remainder, which the threshold drops instead of running
  // a frame for it.
  while (seconds > 1e-12) {
    double dt = std::min(kFrame, seconds);
    engine_.frame(dt);
    seconds -= dt;
  }
}

bool Harness::waitTicks(int n) {
  // A negative n counts as 0, since the unsigned conversion would turn it into a huge target.
  // Ticks are compared between frames, so a frame that runs several can pass the target.
  auto target = engine_.tickCount() + std::uint64_t(n < 0 ? 0 : n);
  for (int frame = 0; engine_.tickCount() < target; ++frame) {
    if (frame >= kMaxFrames) return false;
    engine_.frame(kFrame);
  }
  return true;
}

void Harness::load(const std::string& scene) {
  engine_.loadScene(scene);
  engine_.frame(0);
}

Object* Harness::find(const std::string& path) const {
  if (path.find('/') == std::string::npos) {
    Object* found = nullptr;
    // The visitor cannot end the walk, so `!found` is what keeps the first match.
    engine_.forEachObject([&](Object& o) {
      if (!found && o.name() == path) found = &o;
    }, false);
    return found;
  }
  if (auto* o = engine_.persistentScene().find(path)) return o;
  for (auto& s : engine_.loadedScenes())
    if (auto* o = s->find(path)) return o;
  return nullptr;
}

std::optional<Vec2> Harness::tapPoint(const std::string& path, std::string* why) const {
  Object* o = find(path);
  if (!o) {
    if (why) *why = "no object at \"" + path + "\"";
    return std::nullopt;
  }
  // A shown field returns its centre without asking whyNotClickable, so a cover goes unnoticed
  // here; type and paste find out by checking the focus after their tap.
  if (o->get<InputField>() && o->active()) {
    Rect r = o->rect().worldRect();
    return Vec2{r.x + r.w / 2, r.y + r.h / 2};
  }
  std::string reason = engine_.input().whyNotClickable(*o);
  if (!reason.empty()) {
    if (why) *why = reason;
    return std::nullopt;
  }
  Rect r = o->rect().worldRect();
  return Vec2{r.x + r.w / 2, r.y + r.h / 2};
}

bool Harness::tap(const std::string& path, std::string* why) {
  auto p = tapPoint(path, why);
  if (p) engine_.input().tap(*p);
  return p.has_value();
}

namespace {
// Takes the result of find as it is, null included, so that type and paste share one set of
// messages.
bool focusField(Engine& engine, Object* o, const std::string& path, std::string* why) {
  if (!o) {
    if (why) *why = "no object at \"" + path + "\"";
    return false;
  }
  auto* f = o->get<InputField>();
  if (!f) {
    if (why) *why = "\"" + path + "\" has no InputField";
    return false;
  }
  if (!o->active()) {
    if (why) *why = "\"" + path + "\" is hidden";
    return false;
  }
  Rect r = o->rect().worldRect();
  engine.input().tap({r.x + r.w / 2, r.y + r.h / 2});
  // Typed and pasted text names no target, so the focus must be confirmed before any is sent. The
  // hit test at the same point names what took the tap.
  if (engine.input().focused() != f) {
    Object* hit = engine.input().hitTest({r.x + r.w / 2, r.y + r.h / 2});
    if (why) *why = "\"" + path + "\" could not be focused: covered by \"" + (hit ? hit->path() : "nothing") + "\"";
    return false;
  }
  return true;
}
}  // namespace

bool Harness::type(const std::string& path, const std::string& text, std::string* why) {
  if (!focusField(engine_, find(path), path, why)) return false;
  engine_.input().textInput(text);
  return true;
}

bool Harness::paste(const std::string& path, const std::string& text, std::string* why) {
  if (!focusField(engine_, find(path), path, why)) return false;
  engine_.input().paste(text);
  return true;
}

std::optional<std::string> Harness::property(const std::string& path, const std::string& name) const {
  Object* o = find(path);
  // Answered before the null check, so a missing object reads "false" here while other properties
  // give nullopt.
  if (name == "exists") return o ? "true" : "false";
  if (!o) return std::nullopt;
  auto b = [](bool v) { return std::string(v ? "true" : "false"); };
  if (name == "visible") return b(o->visibleSelf());
  if (name == "active") return b(o->active());
  if (name == "pos") return formatNumber(o->rect().anchoredPosition().x) + "," + formatNumber(o->rect().anchoredPosition().y);
  if (name == "world") return formatNumber(o->rect().worldPosition().x) + "," + formatNumber(o->rect().worldPosition().y);
  if (name == "center") {
    Rect r = o->rect().worldRect();
    return formatNumber(r.x + r.w / 2) + "," + formatNumber(r.y + r.h / 2);
  }
  if (name == "interactable") {
    if (auto* btn = o->get<Button>()) return b(btn->interactable);
    if (auto* f = o->get<InputField>()) return b(f->interactable);
    return std::nullopt;
  }
  if (name == "text") {
    if (auto* t = o->get<Text>()) return t->text();
    if (auto* f = o->get<InputField>()) return f->text();
    return std::nullopt;
  }
  if (name == "picture") {
    if (auto* img = o->get<Image>()) return img->picture.path;
    return std::nullopt;
  }
  if (name == "color") {
    if (auto* img = o->get<Image>()) return toHex(img->color);
    if (auto* t = o->get<Text>()) return toHex(t->color);
    return std::nullopt;
  }
  if (name == "value" || name == "max") {
    if (auto* s = o->get<Slider>()) return formatNumber(name == "value" ? s->value() : s->maxValue());
    return std::nullopt;
  }
  return std::nullopt;
}

std::string Harness::describe(const std::string& path) const {
  Object* o = find(path);
  if (!o) return path + ": (no such object)";
  std::string out = o->path() + ":";
  // Properties that give nullopt are left out of the line, so an object without a Slider shows no
  // value or max.
  for (const char* p : {"visible", "active", "interactable", "text", "picture", "color", "value", "max", "pos", "center"})
    if (auto v = property(path, p)) out += std::string(" ") + p + "=" + (std::string(p) == "text" ? "\"" + *v + "\"" : *v);
  return out;
}

}  // namespace engine
