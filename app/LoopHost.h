#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <SDL.h>

namespace wp {
class Runtime;
}

namespace wp::app {

class FrameLoop;

/// What a host of the frame loop (the desktop window, the browser page, a phone) brings of its
/// own; the loop itself does everything else. How the next frame is scheduled is the host's too:
/// it calls FrameLoop::Frame when it is due.
class LoopHost {
 public:
  LoopHost() = default;
  LoopHost(const LoopHost&) = delete;
  LoopHost& operator=(const LoopHost&) = delete;
  virtual ~LoopHost() = default;

  /// Before each frame step of `dt` seconds: the platform's accelerometer reading into the
  /// runtime's input (a sensor, device motion, a key held to walk).
  virtual void ReadAccelerometer(Runtime& runtime, double dt) = 0;
  /// Every event polled, after the loop has taken its part (the platform's lifecycle).
  virtual void HandleEvent(FrameLoop& /*loop*/, const SDL_Event& /*event*/) {}
  /// After each frame step (the page writes the saved game through to its storage).
  virtual void AfterStep(Runtime& /*runtime*/) {}
  /// After Back: whether it went anywhere (closed a panel, went back a screen). Where it did
  /// not, a host whose Back is the system's leaves, as a phone app's Back at its root does (the
  /// page goes back in the browser's history); the window stays.
  virtual void BackDone(bool /*wentSomewhere*/) {}
  /// Where a screenshot asked for now is written; none: this host takes none.
  [[nodiscard]] virtual std::optional<std::filesystem::path> ScreenshotFile() const {
    return std::nullopt;
  }
  /// Milliseconds since the player launched the game, and how the log names that moment:
  /// the first frame's log line tells the wait the player had.
  [[nodiscard]] virtual double MillisecondsSinceLaunch() const = 0;
  [[nodiscard]] virtual std::string LaunchMoment() const = 0;
};

}  // namespace wp::app
