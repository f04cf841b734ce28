#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "app/GameSession.h"

namespace wp::app {

struct PlayOptions {
  SessionOptions session;
  /// PATHs whose values are written to the log when the game starts and whenever they change.
  std::vector<std::string> watches;
};

/// `wanderpet play`: the main scene in a window until the player quits. The game's log goes to
/// `err`, one line a message. Exit status 1 when there is no display or another process owns the
/// saved game, 2 for a bad scene, trace, store file or PATH, else 0.
int RunPlay(const PlayOptions& options, std::ostream& out, std::ostream& err);

}  // namespace wp::app
