#pragma once
// The desktop frontend: a window, drawing, input and sound on SDL2, and offscreen
// screenshots. Drawing reads the object tree and changes no state, so a run with a window
// and a headless run of the same script are the same game.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/platform/RendererChoice.h"

namespace engine {

class Engine;

// What a window's loop has done so far (see WindowOptions::driver).
struct WindowStats {
  std::uint64_t frames = 0;        // engine frames run
  std::uint64_t presents = 0;      // frames drawn and presented
  std::uint64_t videoUploads = 0;  // video pictures uploaded to the screen
};

struct WindowOptions {
  std::string title = "Twelve Heroes";
  int width = 1280, height = 720;  // in screen points; a smaller screen: WindowPlacement.h
  bool fullscreen = false;
  // A phone keeps it false: SDL asks Android for every orientation for a resizable window,
  // overriding the app's landscape (see SDL_HINT_ORIENTATIONS).
  bool resizable = true;
  // SDL's GL renderer, or its software renderer where GL would run on the CPU (see
  // RendererChoice.h). The log says which was taken and why, in a line starting "renderer:".
  RendererKind renderer = RendererKind::Auto;
  // PNG (a locator, AssetFiles.h), set once the first frame is shown; empty: none. A missing
  // or broken file is logged.
  std::filesystem::path icon;
  // Leave the loop right after the first frame was presented (start-up measurements); the
  // wall-clock time of that present is printed on standard output first, as
  // "first frame presented at <nanoseconds since the Unix epoch>", then the CPU time the
  // process has taken so far (all its threads) as "cpu to first frame: <milliseconds> ms".
  bool quitAfterFirstFrame = false;
  // For benchmarks and tools, empty in the game: called after every engine frame of the loop,
  // before drawing, with the figures so far; it may act as a player does, through
  // engine.input(). Returning false closes the window as the player would.
  std::function<bool(const WindowStats&)> driver;
  // The window's class on X11 and app id on Wayland (what the desktop entry's name and
  // StartupWMClass say); empty: SDL's default, the program's name. SDL_VIDEO_X11_WMCLASS or
  // SDL_VIDEO_WAYLAND_WMCLASS in the environment win.
  std::string appId;
  // Where the window's place is kept between runs (WindowPlacement.h); empty: nowhere. The
  // window opens where it was left, and full screen when it was left so, as long as that
  // place is on a screen present (else moved onto one, or the default place); its frame is
  // kept inside the screen's usable area. Leaving full screen (F11) gives back the window as
  // it was before.
  std::filesystem::path stateFile;
  // Where the font files fontconfig found are kept between runs, so that the next start
  // need not ask it (FontLibrary.h); empty: nowhere.
  std::filesystem::path rememberedFonts;
};

// Opens the window and runs the game loop until the window is closed; returns the process
// exit code (0 after a normal close). The process is expected to end then: the SDL2_mixer
// device, if the engine has one open, is left open for the system to close (see
// MixerAudioDevice::leaveOpenAtExit), so that quitting does not wait on SDL's sound thread.
//
// The loop: events (pointer, keyboard, text, window) go to engine.input(); then one
// engine.frame(dt) with the real time since the previous frame (at most 0.25 s); then the
// screen is drawn and presented, but only when what would be drawn differs from the frame
// on screen (so an idle screen costs almost nothing); with the software renderer only the
// regions that changed are drawn and presented. Frames come at the display's refresh
// (vsync) or at 60 Hz when vsync is not available, while anything is due within two frames
// (Engine::secondsUntilWork: a tick, an animation, a timed call, a host message); otherwise
// the loop waits for the next event until that work is due, at most 100 ms, and the scene
// is walked only after game code ran (Engine::workDone) or the caret blinked. F11 toggles
// full screen. Right after the first present the window gets its icon and the sound output
// that useMixerAudio deferred opens.
// In the background (AppLifecycle.h: minimised, without the focus, or a phone's app in the
// background) nothing is drawn and the loop waits for events, waking at least every
// DesktopWindow::kBackgroundWakeMs to run a frame (host answers); the whole screen is drawn
// again on the return. The loop ends after the frame in which the game asked to quit
// (Engine::requestQuit) or after a terminating app was reported.
//
// Without a display (no DISPLAY / WAYLAND_DISPLAY, or SDL cannot open video) it prints a
// message naming --headless --script FILE and --screenshot FILE.png and returns 2.
// In the browser build the window is the page's canvas: runWindow opens it, hands the loop
// to the page (one step per animation frame, paced by the browser) and returns 0 at once;
// `engine` must then live as long as the page.
// SDL's video starts before the window's workers (fonts, the first screen's pictures): called
// while the process has no other thread, that start takes a third less CPU (see
// DesktopWindow::open), so a caller starts none before it.
int runWindow(Engine& engine, const WindowOptions& options);

// Whether there is a display to open a window on. When there is none it prints the same
// message as runWindow and returns false, so a caller can stop before opening anything else.
bool checkDisplay();

// Shows `text` in a modal error box of the desktop titled `title` and waits until the player
// closes it; for a refusal that comes before any window opens. False (nothing shown) when
// there is no display.
bool showErrorBox(const std::string& title, const std::string& text);

// Renders the current screen with the software renderer into a 1280x720 PNG. Needs no
// display and changes no state of the engine. False with `error` naming the fault
// (an unwritable file, no font) otherwise.
bool renderScreenshot(Engine& engine, const std::filesystem::path& file, std::string& error);

// Gives the engine the SDL2_mixer device, whose sound output opens once the window has
// presented its first frame (runWindow): the first screen does not wait for SDL's sound
// device. Until then the channels keep what the game asks of them and hand it over then
// (DeferredAudioDevice.h): a sound played on the first screen starts with the second frame.
// When sound cannot be opened, one log line says why and the game runs on without (the
// headless device). Call it before the first scene is loaded: channels opened on the old
// device do not carry over.
void useMixerAudio(Engine& engine);

}  // namespace engine
