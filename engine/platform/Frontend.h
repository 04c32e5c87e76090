#pragma once
// The desktop frontend: a window, drawing, input and sound on SDL2, and offscreen
// screenshots. Drawing reads the object tree and changes no state.
#include <filesystem>
#include <string>

namespace engine {

class Engine;

struct WindowOptions {
  std::string title = "Twelve Heroes";
  int width = 1280, height = 720;
  bool fullscreen = false;
  std::filesystem::path icon;  // PNG; empty: none
};

// Opens the window and runs the game loop until the window is closed. Returns the process
// exit code; without a display, prints a message naming --headless and --screenshot and
// returns 2.
int runWindow(Engine& engine, const WindowOptions& options);

// Renders the current screen offscreen (software renderer, no display) to a PNG file.
bool renderScreenshot(Engine& engine, const std::filesystem::path& file, std::string& error);

// Replaces the engine's audio device with the SDL2_mixer device when sound can be opened;
// false (and the headless device stays) otherwise.
bool useMixerAudio(Engine& engine);

}  // namespace engine
