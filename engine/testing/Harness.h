#pragma once
// The scenario harness: drives a whole game through the same paths a player uses.
// Tests use it directly; the scripted runner (Script.h) is a command language on top.
//
// Time only passes through the harness's frames (1/60 s of real time each unless stated).
// One wait is bounded (kMaxWaitSeconds of game or real time, kMaxFrames frames, kMaxTicks
// ticks) so that no script or option can keep a run going for ever; callers check their
// arguments against the bounds, and a wait for game time that stands still gives up.
// `tap` goes through the pointer path (press and release at the centre of the object), so
// a hidden, covered or non-interactable button is not clicked: tap returns false and `why`
// says what is in the way.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class Harness {
 public:
  explicit Harness(Engine& engine) : engine_(engine) {}
  Engine& engine() { return engine_; }

  static constexpr double kFrame = 1.0 / 60.0;
  static constexpr double kMaxWaitSeconds = 3600;
  static constexpr int kMaxFrames = 216'000;  // kMaxWaitSeconds of frames
  static constexpr int kMaxTicks = 180'000;   // kMaxWaitSeconds of fixed ticks
  void frames(int n, double realSeconds = kFrame);
  // Runs frames until game time has advanced by `seconds` (the last frame is shortened).
  // False when it is still short after kMaxFrames frames: the time scale is 0 or so small
  // that game time does not get there.
  bool waitGame(double seconds);
  void waitReal(double seconds);
  // Runs frames until `n` more fixed ticks have run; false like waitGame.
  bool waitTicks(int n);
  // Loads a scene and runs one zero-length frame so that it is live.
  void load(const std::string& scene);

  // Any object, shown or hidden, by path from a top-level object ("Canvas/Panel/OkBtn"),
  // searched in the persistent scene and then the loaded scenes in load order; or by a bare
  // name (first match, depth first) when the text has no '/'.
  Object* find(const std::string& path) const;

  bool tap(const std::string& path, std::string* why = nullptr);
  // Where `tap` would press (the centre of the object, canvas space), or nothing with `why`
  // when a tap could not click it (as tap). A text field that is shown: its centre (a press
  // there focuses it, when nothing covers it).
  std::optional<Vec2> tapPoint(const std::string& path, std::string* why = nullptr) const;
  // Focuses the field by tapping it, then types (one change per character) or pastes.
  bool type(const std::string& path, const std::string& text, std::string* why = nullptr);
  bool paste(const std::string& path, const std::string& text, std::string* why = nullptr);

  // What a player or the host would read off an object; nullopt when the object or the
  // property does not exist. Properties: visible (own flag), active, interactable, text,
  // picture, color, value, max, pos (anchored "x,y"), world ("x,y"), center (the middle of
  // the object's rectangle in canvas space, "x,y": where `tap` presses, and what a driver of
  // a real window turns into a pointer position), exists.
  std::optional<std::string> property(const std::string& path, const std::string& name) const;
  // One line with every property the object has.
  std::string describe(const std::string& path) const;

 private:
  Engine& engine_;
};

// "12.5" / "3" / "-0.25": the shortest text that reads back to the same float.
std::string formatNumber(double v);

}  // namespace engine
