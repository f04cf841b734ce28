#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/FrameClock.h"
#include "engine/core/HostEvent.h"

namespace wp {
class Runtime;
}

namespace wp::app {

/// What a host of the game (the desktop window, the browser page, a phone) brings of its own:
/// its platform's events in the engine's terms, its accelerometer, its clock, and what its own
/// services do when the game pauses. Everything else is the boot's (StartGame) and the frame
/// loop's. How the next frame is scheduled is the host's too: it calls RunningGame::Frame when
/// it is due.
class LoopHost {
 public:
  LoopHost() = default;
  LoopHost(const LoopHost&) = delete;
  LoopHost& operator=(const LoopHost&) = delete;
  virtual ~LoopHost() = default;

  /// The next event waiting, turned into the engine's; false when none is.
  virtual bool PollEvent(HostEvent& event) = 0;
  /// Before each frame step of `dt` seconds: the platform's accelerometer reading into the
  /// runtime's input (a sensor, device motion, a key held to walk).
  virtual void ReadAccelerometer(Runtime& runtime, double dt) = 0;
  /// Whether the boot opens the sound device; a host that opens it later sets the runtime's
  /// sound itself in BeforeStart (the page, at the first touch: DeferredSoundService).
  [[nodiscard]] virtual bool SoundAtBoot() const { return true; }
  /// After the scene loaded, before its start phase (what the game is told of this host).
  virtual void BeforeStart(Runtime& /*runtime*/) {}
  /// After each frame step (the page writes the saved game through to its storage).
  virtual void AfterStep(Runtime& /*runtime*/) {}
  /// After the game paused and saved, and after it resumed: the host's own services follow
  /// (the page's storage, audio, wake lock).
  virtual void Paused() {}
  virtual void Resumed() {}
  /// After Back: whether it went anywhere (closed a panel, went back a screen). Where it did
  /// not, a host whose Back is the system's leaves, as a phone app's Back at its root does (the
  /// page goes back in the browser's history); the window stays.
  virtual void BackDone(bool /*wentSomewhere*/) {}
  /// Where a screenshot asked for now is written; none: this host takes none.
  [[nodiscard]] virtual std::optional<std::filesystem::path> ScreenshotFile() const {
    return std::nullopt;
  }
  /// The monotonic clock the frames are timed by; empty: the steady clock.
  [[nodiscard]] virtual FrameClock::Now FrameTimes() const { return {}; }
  /// Milliseconds since the player launched the game, and how the log names that moment:
  /// the first frame's log line tells the wait the player had.
  [[nodiscard]] virtual double MillisecondsSinceLaunch() const = 0;
  [[nodiscard]] virtual std::string LaunchMoment() const = 0;
};

}  // namespace wp::app
