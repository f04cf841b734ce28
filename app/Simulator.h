#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/GameSession.h"

namespace wp::app {

/// `wanderpet sim`: the options of the simulator's command line.
struct SimOptions {
  SessionOptions session;
  std::optional<std::string> script;  ///< a file, or "-" for standard input
  double dt = 1.0 / 60.0;             ///< kept exact for the printed time; frames see it as a float
  int frames = 0;
  std::vector<std::string> sets;     ///< "PATH=JSON"
  std::vector<std::string> watches;  ///< "PATH[,PATH...]"
  /// A PNG to draw the frame after the last step into, at renderSize ("WxH").
  std::optional<std::string> render;
  std::string renderSize = "1080x1920";
  /// Scripted touches go through the finger's rules, as a phone's do (FingerRules); else they
  /// reach the game as written.
  bool phoneTouch = false;
};

/// Runs the game headless: loads the scene, applies --set, runs the start phase and the script,
/// and prints a JSON line after the start phase and after every frame step to `out`.
/// Returns 0 when the run completed, 1 when its values cannot be kept (a failed save, a store
/// that another process owns), 2 for bad input (one message on `err`).
int RunSim(const SimOptions& options, std::istream& stdinStream, std::ostream& out,
           std::ostream& err);

}  // namespace wp::app
