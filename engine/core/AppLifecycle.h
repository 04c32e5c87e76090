#pragma once
// Where the app stands on the device: in front of the player, or in the background.
//
// The frontend reports what the platform says (on a phone SDL's app events, on the desktop
// a minimised window or one without the keyboard focus); the engine answers:
//
// - Background: game time stops. No fixed tick, delayed call, timed routine or onFrame
//   runs, so a battle, a playing video and every countdown stay where they are. Every sound
//   pauses, keeping its place (AudioDevice::setPaused). The store is flushed
//   (PrefStore::flush). Real time goes on: host messages are still delivered at safe
//   points, a scene load or a tap that comes still runs, and dates are real dates.
// - Foreground: everything resumes where it stopped. The first frame after the return
//   counts no game time, so time spent away never reaches the game, however the frontend
//   measured it.
// - Low memory: the store is flushed (the system may end a backgrounded app without a word).
// - Terminating: the store is flushed; the frontend ends its loop after it reported this.
//
// Causes add up: the app is in the background while any one of them holds (the phone's app
// state, a minimised window, a window without the focus), so a window restored without the
// focus stays in the background until it gets it. Reporting a cause that already holds, or
// one that does not, changes nothing. Each change of the state logs one line: "app:
// background (minimised)", "app: foreground".
// Called from the game thread only, between callbacks (the frontend's event loop).
namespace engine {

class Engine;

class AppLifecycle {
 public:
  enum class Cause : unsigned { AppHidden = 1, Minimised = 2, Unfocused = 4 };

  explicit AppLifecycle(Engine& engine) : engine_(engine) {}

  // `holds`: the cause now applies (true) or no longer does (false).
  void report(Cause cause, bool holds);
  void lowMemory();
  void terminating();

  bool inBackground() const { return causes_ != 0; }
  bool terminated() const { return terminated_; }

  // Engine::frame: true once after a return to the foreground (that frame counts no game time).
  bool takeReturn();

 private:
  Engine& engine_;
  unsigned causes_ = 0;
  bool returned_ = false;
  bool terminated_ = false;
};

}  // namespace engine
