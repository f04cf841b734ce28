#include "app/SteppedGame.h"

#include <utility>

namespace wp::app {

SteppedGame::SteppedGame(GameSetup setup, LoopHost& host, std::ostream& err)
    : boot_(std::make_unique<GameBoot>(std::move(setup), host)), err_(err) {}

SteppedGame::State SteppedGame::Frame() {
  if (game_) {
    // A host of this kind is ended by its platform, never by the game: a quit is not asked.
    (void)game_->Frame();
    return State::kPlaying;
  }
  if (!boot_) return State::kFailed;
  if (!boot_->Step(err_)) return State::kBooting;
  game_ = boot_->Take().game;
  boot_.reset();
  return game_ ? State::kStarted : State::kFailed;
}

}  // namespace wp::app
