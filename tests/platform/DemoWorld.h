/*
 * Builds a small interactive screen from a JSON text so that tests can drive the engine without a
 * window, and adds helpers for temporary folders, environment variables and pixel checks. A world
 * registers the component types, registers a scene builder over the parsed text, loads it through
 * the harness and then gives the picture object a freshly written PNG. After that, tests reach
 * widgets by their path, such as Canvas/OkBtn, and aim the pointer at canvas coordinates.
 */
#pragma once
// A small screen built for the frontend's tests: a picture, a button with a label, a
// disabled button, rich text, a text field, a password field, a slider and a shaking box.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <cstdlib>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/layout/SceneFile.h"
#include "engine/testing/Harness.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/Widgets.h"

namespace testsupport {

// Positions count from the canvas centre with y up: OkBtn at (0, 150) has its centre at pixel
// (640, 210) of 1280x720. Input tests hard-code such points and also rely on OkBtn being the first
// Tab stop and Pass the last, so moving or reordering objects breaks them.
inline const char* kDemoScene = R"({
  "objects": [ { "name": "Canvas", "size": [1280, 720],
    "components": [ {"type": "Image", "color": "#203040ff"} ], "children": [
    { "name": "Pic", "pos": [-400, 150], "size": [200, 200], "components": [ {"type": "Image"} ] },
    { "name": "OkBtn", "pos": [0, 150], "size": [240, 90],
      "components": [ {"type": "Image", "color": "#3080ffff", "cornerRadius": 20}, {"type": "Button"} ],
      "children": [ { "name": "Label", "size": [240, 90],
        "components": [ {"type": "Text", "text": "OK", "color": "#ffffffff", "fontSize": 36, "bold": true} ] } ] },
    { "name": "Rich", "pos": [400, 150], "size": [300, 160],
      "components": [ {"type": "Text", "text": "Lv: <color=Red>+3</color> and a line long enough to wrap",
                       "color": "#ffffffff"} ] },
    { "name": "Field", "pos": [0, -50], "size": [400, 60],
      "components": [ {"type": "InputField", "placeholder": "Name"} ] },
    { "name": "Pass", "pos": [0, -130], "size": [400, 60],
      "components": [ {"type": "InputField", "password": true, "text": "secret"} ] },
    { "name": "Bar", "pos": [0, -230], "size": [600, 30],
      "components": [ {"type": "Slider", "maxValue": 10, "value": 4} ] },
    { "name": "Off", "pos": [400, -50], "size": [200, 80],
      "components": [ {"type": "Image", "color": "#ff8000ff"}, {"type": "Button", "interactable": false} ] },
    { "name": "Blocker", "pos": [400, -200], "size": [300, 100],
      "components": [ {"type": "Image", "color": [0, 0, 0, 0]} ] },
    { "name": "Shaker", "pos": [-400, -150], "size": [100, 100],
      "components": [ {"type": "Image", "color": "#00ff00ff"},
                      {"type": "Animator", "triggers": {"Injured": {"kind": "shake", "duration": 0.5, "amount": 20}}} ] }
  ] } ] })";

// A folder under the system's temporary folder, removed at the end.
struct TempFolder {
  std::filesystem::path path;
  TempFolder() {
    // The process id keeps parallel test programs apart, and the counter keeps folders within one
    // program apart.
    path = std::filesystem::temp_directory_path() /
           ("th-platform-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
    std::filesystem::create_directories(path);
  }
  ~TempFolder() {
    std::error_code ec;
    // The error_code overload reports failure without throwing, which matters in a destructor; a
    // folder that can't be removed is left behind.
    std::filesystem::remove_all(path, ec);
  }
  static int& counter() {
    static int n = 0;
    return n;
  }
};

// A 64x64 PNG: a red-to-blue gradient, fully opaque.
inline std::filesystem::path writeTestPicture(const std::filesystem::path& folder) {
  // RGBA32 means the bytes lie in memory as R, G, B, A on any byte order, so the loop can write
  // them one by one.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      // Rows are pitch bytes apart, which may be more than 64 * 4.
      auto* px = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
      // Red falls from 255 at x = 0 to 3 at x = 63 while blue rises from 0 to 252, so neither
      // leaves the byte range.
      px[0] = Uint8(255 - x * 4);
      px[1] = 40;
      px[2] = Uint8(x * 4);
      px[3] = 255;
    }
  auto file = folder / "pic.png";
  IMG_SavePNG(s, file.string().c_str());
  SDL_FreeSurface(s);
  return file;
}

struct DemoWorld {
  // Declared before the harness, which is constructed from it.
  engine::Engine engine{engine::EngineConfig{{}, 1, false}};
  engine::Harness h{engine};
  std::vector<std::string> errors;
  TempFolder temp;

  explicit DemoWorld(const char* doc = kDemoScene) {
    engine::registerEngineComponents(engine.service<engine::ComponentRegistry>());
    // Shared ownership keeps the parsed document alive inside the builder after this constructor
    // returns.
    auto json = std::make_shared<engine::Json>(engine::Json::parse(doc));
    // The builder captures this and appends to errors, so the world must stay at one address while
    // scenes can still be loaded.
    engine.registerScene("Demo", [this, json](engine::Scene& s) {
      return engine::buildScene(s, *json, "demo.json", engine.service<engine::ComponentRegistry>(),
                                engine.resources(), errors);
    });
    h.load("Demo");
    // Components exist only after the load. A custom document without Canvas/Pic skips this step.
    if (auto* pic = get<engine::Image>("Canvas/Pic")) pic->picture = {"Test/pic", writeTestPicture(temp.path)};
  }
  // Gives null when no object has the path, so callers can test the result.
  template <class T>
  T* get(const std::string& path) {
    auto* o = h.find(path);
    return o ? o->get<T>() : nullptr;
  }
  // Pointer positions in canvas coordinates at the centre of an object.
  engine::Vec2 centre(const std::string& path) {
    // The path must name an existing object; unlike get, this doesn't check.
    engine::Rect r = h.find(path)->rect().worldRect();
    return {r.x + r.w / 2, r.y + r.h / 2};
  }
};

// Sets (or, with null, removes) an environment variable for the life of the object.
class EnvVar {
 public:
  EnvVar(const char* name, const char* value) : name_(name) {
    // Copied before setenv, which may invalidate the pointer getenv returned. An empty optional
    // means the variable was unset, which differs from set but empty.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  }
  ~EnvVar() {
    if (old_) setenv(name_, old_->c_str(), 1);
    else unsetenv(name_);
  }
  // A copy would restore the old value a second time, at the wrong moment.
  EnvVar(const EnvVar&) = delete;
  EnvVar& operator=(const EnvVar&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive the object, as a string literal does.
  const char* name_;
  std::optional<std::string> old_;
};

// Pixel (x, y) of an ARGB8888 surface as 0xAARRGGBB.
inline Uint32 pixelAt(SDL_Surface* s, int x, int y) {
  // Pitch counts bytes, so the row is found before the cast and x then steps in whole pixels. The
  // point must lie inside the surface.
  return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
}

// Samples every second pixel both ways, 640 x 360 of a 1280x720 picture, so a detail found only on
// odd rows or columns isn't counted. Colours that differ in alpha alone count as distinct.
inline std::size_t distinctColours(SDL_Surface* argb) {
  std::set<Uint32> seen;
  for (int y = 0; y < argb->h; y += 2)
    for (int x = 0; x < argb->w; x += 2) seen.insert(pixelAt(argb, x, y));
  return seen.size();
}

}  // namespace testsupport
