#pragma once

#include <iosfwd>

#include "app/GameSession.h"

namespace wp::app {

struct PlayOptions {
  SessionOptions session;
};

/// `wanderpet play`. Until the game has its window, a short simulation on the player's own
/// preference store and date, printing its trace of the care stats.
int RunPlay(const PlayOptions& options, std::ostream& out, std::ostream& err);

}  // namespace wp::app
