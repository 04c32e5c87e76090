#pragma once
// The game in a desktop window: what runWindow (Frontend.h) does, as an object.
//
// open() makes the window (title, icon, resizable unless the options say not, high-DPI aware, at the size of
// InitialWindowSize.h on the first display) and a renderer as WindowOptions::renderer
// asks (see RendererChoice.h): GL with vsync on a GPU; SDL's software renderer, drawing into the window's own surface
// (framebuffer acceleration off, so no GL is loaded), where GL would run on the CPU or
// when no accelerated renderer can be made. SDL_RENDER_DRIVER, when set, is SDL's choice
// under `Auto`. One log line starting "renderer:" names the choice and why.
// run() is the loop described in Frontend.h. The canvas is drawn in output pixels (crisp
// text on high-DPI screens), not scaled from a 1280x720 picture. With the software
// renderer a changed frame repaints and presents only its changed regions
// (Painter::paintChanges); with GL every changed frame is drawn whole.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/CanvasView.h"
#include "engine/platform/DisplayList.h"
#include "engine/platform/Frontend.h"
#include "engine/platform/WindowPlacement.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class Engine;
class FontLibrary;
class Painter;
class InputTranslator;

class DesktopWindow {
 public:
  static constexpr double kFramePeriod = 1.0 / 60;
  static constexpr double kMaxFrame = 0.25;  // a longer stall counts as this much real time
  static constexpr int kBackgroundWakeMs = 250;  // in the background: at most this long asleep
  static constexpr int kIdleWakeMs = 100;        // in the foreground with nothing due: the same

  DesktopWindow(Engine& engine, const WindowOptions& options);
  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  // False with `error` saying what failed; then run() must not be called.
  bool open(std::string& error);
  int run();
  // Writes the window's place and full-screen state to options.stateFile (when set), for the
  // next start, unless the file already held just that when the window opened; call after
  // run().
  void keepPlace();

  // The loop of run() one frame at a time, for a host that calls it per frame (a page's
  // animation frames): startLoop() once after open(), then step() per frame, which returns
  // the exit code once the loop is over (the window closed) and nothing before.
  void startLoop();
  std::optional<int> step();

  // Whether a window can be opened at all here; false with `why` when there is no display.
  static bool displayAvailable(std::string& why);

 private:
  static constexpr WindowSize kMinimumSize{320, 180};
  static constexpr int kFramesToFit = 120;  // how long a window manager may take to frame the window
  static std::vector<WindowRect> usableAreas();
  WindowRect currentRect() const;
  void fitFrameOnceFramed();
  bool fullscreen() const;
  void toggleFullscreen();
  bool createRenderer(std::string& error);
  bool createSoftwareRenderer(const std::string& why, std::string& error);
  void present(const DisplayList& list, bool whole);
  // The window's icon and the sound output (useMixerAudio), once the first frame is shown.
  void afterFirstPresent();
  void loadIcon();
  void updateView();
  void updateTextInput();
  void pace(double& nextFrame);
  int idleWaitMs();

  Engine& engine_;
  WindowOptions options_;
  bool videoStarted_ = false;
  SDL_Window* window_ = nullptr;
  WindowRect windowed_;  // the window's place when not full screen
  std::optional<WindowState> saved_;  // what options_.stateFile held when the window opened
  int framesToFit_ = 0;  // frames left to wait for the window manager's frame
  SDL_Renderer* renderer_ = nullptr;
  bool software_ = false;  // SDL's software renderer on the window's surface
  std::unique_ptr<Painter> painter_;
  std::unique_ptr<InputTranslator> input_;
  CanvasView view_;
  int outputW_ = 0, outputH_ = 0;
  bool textInputOn_ = false;
  WindowStats stats_;
  // The loop's state between frames.
  DisplayList shown_;
  bool redraw_ = true;
  unsigned long long last_ = 0;  // performance counter at the previous frame
  double nextFrame_ = 0;
  std::uint64_t collectedAt_ = ~std::uint64_t(0);  // engine_.workDone() when the list was last made
  bool caretOn_ = false;
  int sleepMs_ = 0;  // how long the next step may wait for an event (idleWaitMs)
};

}  // namespace engine
