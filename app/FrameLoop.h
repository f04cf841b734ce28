#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/FrameClock.h"
#include "app/GameSession.h"
#include "app/LoopHost.h"
#include "app/ValuePath.h"
#include "app/WatchReport.h"
#include "engine/platform/sdl/FrameDrawer.h"
#include "engine/platform/sdl/Screen.h"
#include "engine/widgets/FingerRules.h"

namespace wp::app {

/// The game played on a screen, whatever the host: each frame the host's events (touches
/// through the finger's rules, keys, the lifecycle, quit), then the accelerometer, the frame step,
/// the watched values, and the frame drawn and presented, but only when it looks different from the
/// one on the screen (FrameDrawer): a still screen costs its frame steps alone. Paused (the game in
/// the background), a frame only looks at the events. The host schedules the frames (a loop of its
/// own, the browser's animation callback) and brings its services (LoopHost).
class FrameLoop {
 public:
  /// `session`'s scene is loaded; `screen` shows it. Both and `host` outlive the loop.
  FrameLoop(GameSession& session, sdl::Screen& screen, LoopHost& host,
            std::vector<ValuePath> watches);

  /// The start phase; its values are reported and its frame drawn, and the log tells how long
  /// the player waited for it. StartPhase, then FirstFrame, which a host may run apart.
  void Start();
  void StartPhase();
  /// Before FirstFrame, where its pictures are to be made a few at a time: up to `pictures` of
  /// them; true once all are (FrameDrawer::MakeAhead).
  bool MakeFirstFrameAhead(int pictures);
  void FirstFrame();
  enum class Outcome {
    kPresented,  ///< a new picture is on the screen
    kStill,      ///< stepped (or paused), and the screen still shows what it showed
    kQuit,       ///< the player asked to quit (closing the window, Ctrl+Q)
  };
  /// One frame.
  Outcome Frame();
  /// Ends the game: the saved game is written.
  void Finish();

  /// One of the host's events, at once: a host whose platform must hear that the game saved
  /// before the call returns (going to the background) hands it over here, the rest come
  /// through LoopHost::PollEvent.
  void Handle(const HostEvent& event);
  /// Seconds since this frame began: the host waits out the rest of it.
  [[nodiscard]] double SecondsIntoFrame() const { return clock_.Elapsed(); }
  [[nodiscard]] Runtime& runtime() { return rt_; }

 private:
  void HandleEvents();
  /// The logical screen takes the shape of what the frames are drawn on (a window resized
  /// taller, a phone's canvas).
  void FitScreen();
  void Do(HostKey key);
  /// Back, as Escape does and a platform's own back button would. The host hears whether it
  /// went anywhere (LoopHost::BackDone).
  void Back();
  void Pause();
  /// Back from the background (Runtime::Pause): the next frame counts from now.
  void Resume();
  void Step();
  /// Draws and presents the frame when it differs from the one on the screen, or when `redraw_`.
  bool Draw();
  void SaveScreenshot();

  Runtime& rt_;
  sdl::Screen& window_;
  LoopHost& host_;
  sdl::FrameDrawer drawer_;
  FingerRules fingers_;
  WatchReport watches_;
  FrameClock clock_;
  bool screenshotWanted_ = false;
  /// The screen needs a new picture whatever the scene shows: uncovered, resized, back from
  /// the background.
  bool redraw_ = true;
  bool quit_ = false;
  /// The UI as it was before the game's own Back, until the frame step shows whether it moved.
  std::optional<std::uint64_t> backFrom_;
};

}  // namespace wp::app
