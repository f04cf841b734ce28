#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace wp::soak {

/// How long and how a random player plays the main scene.
struct RandomPlayOptions {
  double minutes = 60;  ///< simulated
  std::uint64_t seed = 1;
  std::filesystem::path assetsRoot;
  /// A recorded walk, looped while the player walks.
  std::filesystem::path walkTrace;
  /// The store the game saves to (its autosave runs as in play).
  std::filesystem::path prefs;
  /// Simulated minutes at which the resident size is noted (besides the end).
  std::vector<double> memoryAtMinutes = {10, 60};
};

/// What the player did and what the game said.
struct RandomPlayReport {
  long frames = 0;
  long clicks = 0;
  long trashTaps = 0;
  long touches = 0;
  long walks = 0;
  /// Distinct buttons pressed (by object path), and how often.
  std::map<std::string, long> buttonsPressed;
  /// Error lines of the log (the faults the runtime caught among them), by text.
  std::map<std::string, long> errors;
  /// Simulated minute -> resident set size in kB.
  std::map<double, long> residentKb;
  int dailySteps = 0;
};

/// Plays the main scene as a restless player would, frame by frame at 60 frames a second:
/// presses a random visible button every second or two (or watches for half a minute) (every screen
/// change, the skins, the AR toggle, the back button), taps trash when there is some, drags a
/// finger about, and walks for a minute or two now and then with a real recorded walk.
[[nodiscard]] RandomPlayReport PlayAtRandom(const RandomPlayOptions& options);

/// This process's resident set size in kB, from /proc.
[[nodiscard]] long ResidentKb();

}  // namespace wp::soak
