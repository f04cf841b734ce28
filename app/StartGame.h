#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/LoopHost.h"
#include "app/RunningGame.h"

namespace wp::app {

/// How a host wants its game.
struct GameSetup {
  SessionOptions session;
  /// `--watch` lists: the values logged whenever they change.
  std::vector<std::string> watches;
  /// How a message that stops the boot begins ("wanderpet play").
  std::string teller = "wanderpet";
};

/// What came of a boot: the game, or none and the exit status that goes with the message.
struct Boot {
  std::unique_ptr<RunningGame> game;
  int status = 0;
};

/// The one boot of every host: the session, the scene loaded and its pictures checked before
/// any window opens, the window, the sound, the frame loop with its first frame drawn. A broken
/// scene, picture, trace, watch or saved game, a missing display or a store in use by another
/// game is told on `err` in one line and returns no game. The host then runs the frames
/// (RunningGame::Frame) on its own schedule. GameBoot is the same boot a stage at a time.
[[nodiscard]] Boot StartGame(const GameSetup& setup, LoopHost& host, std::ostream& err);

}  // namespace wp::app
