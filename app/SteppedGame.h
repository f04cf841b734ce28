#pragma once

#include <memory>
#include <ostream>

#include "app/GameBoot.h"
#include "app/RunningGame.h"

namespace wp::app {

/// The game booted a stage a frame (GameBoot), then played a frame at a time, for a host whose
/// platform calls it once a frame and must not be held long: the page's animation callback, so
/// that the browser paints the splash and answers a touch between the boot's stages.
class SteppedGame {
 public:
  enum class State {
    kBooting,  ///< the boot goes on at the next frame
    kStarted,  ///< this frame ended the boot with a game: the host starts what plays beside it
    kPlaying,
    kFailed,  ///< the boot ended without a game, said on `err` once
  };

  SteppedGame(GameSetup setup, LoopHost& host, std::ostream& err);

  /// One frame; a still one draws nothing.
  State Frame();
  /// Whether the game runs (from kStarted on), and the game then.
  [[nodiscard]] bool running() const { return game_ != nullptr; }
  [[nodiscard]] RunningGame& game() { return *game_; }

 private:
  std::unique_ptr<GameBoot> boot_;  ///< until the boot is over
  std::unique_ptr<RunningGame> game_;
  std::ostream& err_;
};

}  // namespace wp::app
