#pragma once

#include <memory>

#include "app/FrameLoop.h"
#include "app/GameSession.h"
#include "engine/platform/sdl/GameWindow.h"

namespace wp::app {

/// The game as StartGame leaves it: its window, its session with the scene started, and the
/// one frame loop over them. The host calls Frame when the next frame is due; going away, the
/// game saves and stops its sound, then lets its scene and window go.
class RunningGame {
 public:
  RunningGame(std::unique_ptr<sdl::GameWindow> window, std::unique_ptr<GameSession> session,
              std::unique_ptr<FrameLoop> loop);
  RunningGame(const RunningGame&) = delete;
  RunningGame& operator=(const RunningGame&) = delete;
  ~RunningGame();

  FrameLoop::Outcome Frame() { return loop_->Frame(); }
  /// One of the host's events, at once (FrameLoop::Handle).
  void Handle(const HostEvent& event) { loop_->Handle(event); }
  [[nodiscard]] FrameLoop& loop() { return *loop_; }
  [[nodiscard]] Runtime& runtime() { return session_->runtime(); }

 private:
  // In this order, so that the loop's pictures go before the scene, and both before the window.
  std::unique_ptr<sdl::GameWindow> window_;
  std::unique_ptr<GameSession> session_;
  std::unique_ptr<FrameLoop> loop_;
};

}  // namespace wp::app
