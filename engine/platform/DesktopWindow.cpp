#include "engine/platform/DesktopWindow.h"

#include <SDL.h>
#include <SDL_image.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "engine/core/AssetFiles.h"
#include "engine/core/Engine.h"
#include "engine/media/DeferredAudioDevice.h"
#include "engine/platform/FontLibrary.h"
#include "engine/platform/InitialWindowSize.h"
#include "engine/platform/WindowPlacement.h"
#include "engine/platform/InputTranslator.h"
#include "engine/platform/MixerAudioDevice.h"
#include "engine/platform/Painter.h"
#include "engine/platform/SceneCollector.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/Widgets.h"

namespace engine {

namespace {

const char* kNoDisplayHint =
    "Without a display, run the game with --headless --script FILE, or draw the screen to a picture with "
    "--screenshot FILE.png.";

double seconds(Uint64 ticks) { return double(ticks) / double(SDL_GetPerformanceFrequency()); }

std::string clipboardText() {
  char* text = SDL_GetClipboardText();
  std::string s = text ? text : "";
  SDL_free(text);
  return s;
}

}  // namespace

DesktopWindow::DesktopWindow(Engine& engine, const WindowOptions& options) : engine_(engine), options_(options) {}

DesktopWindow::~DesktopWindow() {
  if (textInputOn_) SDL_StopTextInput();
  painter_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool DesktopWindow::displayAvailable(std::string& why) {
  // A driver chosen by name (offscreen, kmsdrm, ...) needs no X or Wayland: SDL decides.
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver && *driver) return true;
#if defined(__linux__) && !defined(__ANDROID__)
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if ((!x || !*x) && (!wayland || !*wayland)) {
    why = "there is no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    return false;
  }
#else
  (void)why;
#endif
  return true;
}

bool DesktopWindow::open(std::string& error) {
  if (!displayAvailable(error)) return false;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // Touches are handled as fingers; the mouse must not pretend to be one.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The window's class on X11 and its app id on Wayland: what a desktop matches with the
  // launcher's entry. A value already in the environment is the player's and stays.
  if (!options_.appId.empty()) {
    setenv("SDL_VIDEO_X11_WMCLASS", options_.appId.c_str(), 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", options_.appId.c_str(), 0);
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  videoStarted_ = true;
  // SDL's start reads the input method's tables (Xlib's Compose file) a character at a time
  // with the C library's stream functions, which take a lock per character as soon as the
  // process has a second thread: started before any worker, it costs a third less CPU. The
  // fonts are found and the screen's pictures decoded while the window and its renderer are
  // made.
  Painter::Prepared prepared{
      std::make_unique<FontLibrary>(engine_.log(), engine_.resources().fileOf(FontLibrary::kAssetFolder),
                                    options_.rememberedFonts),
      std::make_unique<PicturePrefetch>()};
  std::vector<std::string> pictures;
  for (auto& c : SceneCollector::collect(engine_).commands)
    if (auto* p = std::get_if<PictureCommand>(&c)) pictures.push_back(p->file);
  prepared.pictures->start(pictures);
  std::optional<WindowState>& saved = saved_;
  if (!options_.stateFile.empty()) saved = readWindowState(options_.stateFile, engine_.log());
  bool fullscreen = options_.fullscreen || (saved && saved->fullscreen);
  std::optional<WindowRect> savedRect;
  if (saved) savedRect = saved->windowed;
  // The frame is not known before the window manager has drawn one: first a place for the
  // window alone, then the same again with its frame once it is shown.
  windowed_ = placeWindow(savedRect, usableAreas(), {}, {options_.width, options_.height}, kMinimumSize);
  Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (options_.resizable ? SDL_WINDOW_RESIZABLE : 0);
  if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  bool known = !usableAreas().empty();
  window_ = SDL_CreateWindow(options_.title.c_str(), known ? windowed_.x : int(SDL_WINDOWPOS_CENTERED),
                             known ? windowed_.y : int(SDL_WINDOWPOS_CENTERED), windowed_.width, windowed_.height, flags);
  if (!window_) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  SDL_SetWindowMinimumSize(window_, kMinimumSize.width, kMinimumSize.height);
  if (known && !fullscreen) framesToFit_ = kFramesToFit;
  if (!createRenderer(error)) return false;
  painter_ = std::make_unique<Painter>(renderer_, engine_.log(), software_ ? SDL_GetWindowSurface(window_) : nullptr,
                                       std::move(prepared));
  input_ = std::make_unique<InputTranslator>(
      engine_.input(),
      InputTranslator::Clipboard{clipboardText, [](const std::string& text) { SDL_SetClipboardText(text.c_str()); }},
      &engine_.lifecycle());
  // SDL starts with text input on; it is turned on only while a field has the focus.
  SDL_StopTextInput();
  updateView();
  return true;
}

namespace {

// GL_RENDERER of the renderer's context (current after SDL_CreateRenderer); empty when the
// renderer is not a GL one.
std::string glRendererName(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0) return "";
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned kGlRenderer = 0x1F01;
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  return name ? reinterpret_cast<const char*>(name) : "";
}

std::string rendererName(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && info.name ? info.name : "unknown";
}

}  // namespace

bool DesktopWindow::createRenderer(std::string& error) {
  RendererKind kind = options_.renderer;
  if (kind == RendererKind::Software) return createSoftwareRenderer("asked for with --renderer software", error);
  const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  bool sdlChooses = kind == RendererKind::Auto && driver && *driver;
  if (kind == RendererKind::Auto && !sdlChooses) {
    if (auto why = cpuOnlyGlReason()) return createSoftwareRenderer(*why + ", so GL would run on the CPU", error);
  }
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) {
    return createSoftwareRenderer(std::string("no accelerated renderer can be made (") + SDL_GetError() + ")", error);
  }
  std::string gl = glRendererName(renderer_);
  if (kind == RendererKind::Auto && !sdlChooses && isSoftwareRasterizer(gl)) {
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    return createSoftwareRenderer("GL is " + gl + ", a software rasterizer", error);
  }
  std::string name = rendererName(renderer_);
  std::string why = sdlChooses ? std::string("SDL_RENDER_DRIVER is ") + driver
                    : kind == RendererKind::Gl ? "asked for with --renderer gl"
                                               : "a GPU";
  engine_.log().info("renderer: " + std::string(name.rfind("opengl", 0) == 0 ? "gl" : name) + " (" + why +
                     (gl.empty() ? "" : "; GL is " + gl) + ")");
  return true;
}

bool DesktopWindow::createSoftwareRenderer(const std::string& why, std::string& error) {
  // Without this SDL puts a GL texture behind the window's surface, loading the GL stack.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    error = std::string("cannot draw in the window: ") + SDL_GetError();
    return false;
  }
  software_ = true;
  engine_.log().info("renderer: software (" + why + ")");
  return true;
}

// Software: the window's surface keeps its pixels, so only what changed is drawn and sent
// to the screen. GL: the back buffer is undefined after a present, so it is drawn whole.
void DesktopWindow::present(const DisplayList& list, bool whole) {
  if (!software_) {
    painter_->paint(list, view_);
    SDL_RenderPresent(renderer_);
    return;
  }
  painter_->setTarget(SDL_GetWindowSurface(window_));
  if (whole) {
    painter_->paint(list, view_);
    SDL_RenderPresent(renderer_);
    return;
  }
  std::vector<PixelRect> regions = painter_->paintChanges(list, view_);
  if (regions.empty()) return;
  std::vector<SDL_Rect> rects;
  for (const PixelRect& r : regions) rects.push_back({r.x, r.y, r.w, r.h});
  SDL_RenderFlush(renderer_);
  SDL_UpdateWindowSurfaceRects(window_, rects.data(), int(rects.size()));
}

void DesktopWindow::afterFirstPresent() {
  // Neither is needed to show the first screen; each costs a millisecond or more of CPU.
  loadIcon();
  if (auto* deferred = dynamic_cast<DeferredAudioDevice*>(&engine_.audio())) deferred->openNow();
}

void DesktopWindow::loadIcon() {
  if (options_.icon.empty()) return;
  std::string error;
  SDL_RWops* rw = openAssetFile(options_.icon, error);
  SDL_Surface* icon = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!icon) {
    engine_.log().warn("window: no icon from " + options_.icon.string() + ": " + (rw ? IMG_GetError() : error));
    return;
  }
  SDL_SetWindowIcon(window_, icon);
  SDL_FreeSurface(icon);
}

void DesktopWindow::updateView() {
  int ow = 0, oh = 0, ww = 0, wh = 0;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  SDL_GetWindowSize(window_, &ww, &wh);
  outputW_ = ow;
  outputH_ = oh;
  view_ = CanvasView(ow, oh);
  input_->setView(view_, ww > 0 ? float(ow) / float(ww) : 1.0f);
  input_->setWindowSize(ww, wh);
}

void DesktopWindow::updateTextInput() {
  InputField* field = engine_.input().focused();
  if (field && !textInputOn_) {
    // Where the IME puts its candidate list: under the field, in window points.
    int ww = 0;
    SDL_GetWindowSize(window_, &ww, nullptr);
    float k = ww > 0 ? float(ww) / float(std::max(1, outputW_)) : 1;
    PixelRect r = view_.toPixels(field->object().rect().worldRect());
    SDL_Rect rect{int(r.x * k), int(r.y * k), int(r.w * k), int(r.h * k)};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
    textInputOn_ = true;
  } else if (!field && textInputOn_) {
    SDL_StopTextInput();
    input_->clearComposition();
    textInputOn_ = false;
  }
}

// Sleeps until the next frame is due. Frames that present with vsync arrive late enough
// already; idle frames (nothing presented) and drivers without vsync are paced here.
void DesktopWindow::pace(double& nextFrame) {
  double now = seconds(SDL_GetPerformanceCounter());
  nextFrame += kFramePeriod;
  if (nextFrame < now - kFramePeriod) nextFrame = now;  // fell behind: do not race to catch up
  double wait = nextFrame - now;
  if (wait > 0.001) SDL_Delay(Uint32(wait * 1000));
}

// How long the loop may sleep before its next frame: until the engine's next work (a due
// call, a tick, an animation, a clip frame) or the caret's next blink, at most kIdleWakeMs
// (host answers posted from another thread are picked up then); 0 when the next frame is
// due at the frame rate anyway.
int DesktopWindow::idleWaitMs() {
  double wait = engine_.secondsUntilWork();
  if (engine_.input().focused()) {
    double phase = std::fmod(engine_.realTime(), SceneCollector::kCaretBlink);
    wait = std::min(wait, SceneCollector::kCaretBlink - phase);
  }
  if (wait <= 2 * kFramePeriod) return 0;
  return int(std::min(wait * 1000, double(kIdleWakeMs)));
}

std::vector<WindowRect> DesktopWindow::usableAreas() {
  std::vector<WindowRect> areas;
  for (int i = 0, n = SDL_GetNumVideoDisplays(); i < n; ++i) {
    SDL_Rect r{};
    if (SDL_GetDisplayUsableBounds(i, &r) == 0 && r.w > 0 && r.h > 0) areas.push_back({r.x, r.y, r.w, r.h});
  }
  return areas;
}

WindowRect DesktopWindow::currentRect() const {
  WindowRect r;
  SDL_GetWindowPosition(window_, &r.x, &r.y);
  SDL_GetWindowSize(window_, &r.width, &r.height);
  return r;
}

// Once the window manager has framed the window (some frames after it is shown; never
// without a window manager), the frame too must fit the screen's usable area.
void DesktopWindow::fitFrameOnceFramed() {
  FrameBorders frame;
  if (SDL_GetWindowBordersSize(window_, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0) frame = {};
  bool framed = frame.top > 0 || frame.left > 0 || frame.bottom > 0 || frame.right > 0;
  if (!framed && --framesToFit_ > 0) return;
  framesToFit_ = 0;
  if (!framed || fullscreen()) return;
  // From the place asked for, not the one taken: a window manager may have put the frame,
  // not the window, at the asked position.
  WindowRect placed = placeWindow(windowed_, usableAreas(), frame, {options_.width, options_.height}, kMinimumSize);
  WindowRect now = currentRect();
  if (placed.width != now.width || placed.height != now.height) SDL_SetWindowSize(window_, placed.width, placed.height);
  if (placed.x != now.x || placed.y != now.y) SDL_SetWindowPosition(window_, placed.x, placed.y);
  windowed_ = placed;
}

bool DesktopWindow::fullscreen() const { return SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP; }

// Leaving full screen gives back the window as it was before, not SDL's idea of it.
void DesktopWindow::toggleFullscreen() {
  if (!fullscreen()) {
    windowed_ = currentRect();
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    return;
  }
  SDL_SetWindowFullscreen(window_, 0);
  SDL_SetWindowSize(window_, windowed_.width, windowed_.height);
  SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
  // A window that opened full screen has had no frame yet: placed again once it has one.
  framesToFit_ = kFramesToFit;
}

void DesktopWindow::keepPlace() {
  if (options_.stateFile.empty() || !window_) return;
  bool full = fullscreen();
  if (!full) windowed_ = currentRect();
  WindowState now{windowed_, full};
  if (saved_ && *saved_ == now) return;  // the file says so already
  writeWindowState(options_.stateFile, now, engine_.log());
}

int DesktopWindow::run() {
  startLoop();
  for (;;) {
    if (auto code = step()) return *code;
    // In the background nothing is drawn, and with nothing due the loop sleeps: step() slept
    // on the platform's events instead.
    if (!engine_.lifecycle().inBackground() && sleepMs_ == 0) pace(nextFrame_);
  }
}

void DesktopWindow::startLoop() {
  redraw_ = true;
  last_ = SDL_GetPerformanceCounter();
  nextFrame_ = seconds(last_);
  collectedAt_ = ~std::uint64_t(0);
  caretOn_ = false;
  sleepMs_ = 0;
}

std::optional<int> DesktopWindow::step() {
  SDL_Event e;
#ifdef __EMSCRIPTEN__
  // A page's loop must not sleep: the browser calls it per frame, and not while hidden.
  bool got = SDL_PollEvent(&e) != 0;
#else
  // In the background nothing is drawn and game time stands: the loop sleeps until the
  // platform says something, waking now and then to deliver host answers. In the
  // foreground it sleeps while nothing is due (idleWaitMs), until an event comes.
  bool got = engine_.lifecycle().inBackground() ? SDL_WaitEventTimeout(&e, kBackgroundWakeMs) != 0
             : sleepMs_ > 0                     ? SDL_WaitEventTimeout(&e, sleepMs_) != 0
                                                : SDL_PollEvent(&e) != 0;
  if (sleepMs_ > 0) nextFrame_ = seconds(SDL_GetPerformanceCounter());
#endif
  if (got) engine_.noteWork();
  for (; got; got = SDL_PollEvent(&e) != 0) {
    switch (input_->handle(e)) {
      case InputTranslator::Action::Quit:
        return 0;
      case InputTranslator::Action::RenderReset:
        // The renderer's textures are gone (a phone's lost GL context): make them anew.
        painter_ = std::make_unique<Painter>(renderer_, engine_.log(), software_ ? SDL_GetWindowSurface(window_) : nullptr);
        redraw_ = true;
        break;
      case InputTranslator::Action::ToggleFullscreen:
        toggleFullscreen();
        redraw_ = true;
        break;
      case InputTranslator::Action::Redraw:
        redraw_ = true;
        break;
      case InputTranslator::Action::None:
        break;
    }
  }
  if (framesToFit_ > 0) fitFrameOnceFramed();
  Uint64 now = SDL_GetPerformanceCounter();
  engine_.frame(std::min(seconds(now - last_), kMaxFrame));
  last_ = now;
  if (engine_.quitRequested()) return 0;
  if (engine_.lifecycle().inBackground()) {
    redraw_ = true;  // a phone may have dropped the surface meanwhile
    nextFrame_ = seconds(now);
    return std::nullopt;
  }
  ++stats_.frames;
  if (options_.driver) {
    stats_.videoUploads = painter_->videos().uploads();
    if (!options_.driver(stats_)) return 0;
  }
  updateTextInput();
  int ow = outputW_, oh = outputH_;
  updateView();
  if (ow != outputW_ || oh != outputH_) redraw_ = true;
  // Nothing ran and the caret did not blink: the tree is as it was, and so is its picture.
  bool caret = engine_.input().focused() &&
               std::fmod(engine_.realTime(), 2 * SceneCollector::kCaretBlink) < SceneCollector::kCaretBlink;
  if (!redraw_ && engine_.workDone() == collectedAt_ && caret == caretOn_) {
    sleepMs_ = idleWaitMs();
    return std::nullopt;
  }
  collectedAt_ = engine_.workDone();
  caretOn_ = caret;
  DisplayList list =
      SceneCollector::collect(engine_, input_->composition(), painter_->videos().converts() ? &view_ : nullptr);
  if (redraw_ || list != shown_) {
    present(list, redraw_);
    ++stats_.presents;
    shown_ = std::move(list);
    redraw_ = false;
    if (options_.quitAfterFirstFrame) {
      auto wall = std::chrono::system_clock::now().time_since_epoch();
      std::printf("first frame presented at %lld\ncpu to first frame: %.1f ms\n",
                  (long long)std::chrono::duration_cast<std::chrono::nanoseconds>(wall).count(),
                  double(std::clock()) * 1000 / CLOCKS_PER_SEC);
      std::fflush(stdout);
      return 0;
    }
    if (stats_.presents == 1) afterFirstPresent();
  }
  sleepMs_ = idleWaitMs();
  return std::nullopt;
}

namespace {

void printNoWindow(const std::string& error) {
  std::fprintf(stderr, "twelve-heroes: %s.\n%s\n", error.c_str(), kNoDisplayHint);
}

}  // namespace

bool checkDisplay() {
  std::string why;
  if (DesktopWindow::displayAvailable(why)) return true;
  printNoWindow(why);
  return false;
}

#ifdef __EMSCRIPTEN__
// The page calls the loop once per animation frame; the window lives as long as the page.
int runWindow(Engine& engine, const WindowOptions& options) {
  auto* window = new DesktopWindow(engine, options);
  std::string error;
  if (!window->open(error)) {
    printNoWindow(error);
    delete window;
    return 2;
  }
  window->startLoop();
  emscripten_set_main_loop_arg([](void* w) { static_cast<DesktopWindow*>(w)->step(); }, window, 0, 0);
  return 0;
}
#else
int runWindow(Engine& engine, const WindowOptions& options) {
  DesktopWindow window(engine, options);
  std::string error;
  if (!window.open(error)) {
    printNoWindow(error);
    return 2;
  }
  int code = window.run();
  window.keepPlace();
  AudioDevice* audio = &engine.audio();
  if (auto* deferred = dynamic_cast<DeferredAudioDevice*>(audio)) audio = deferred->device();
  if (auto* mixer = dynamic_cast<MixerAudioDevice*>(audio)) mixer->leaveOpenAtExit();
  return code;
}
#endif

}  // namespace engine
