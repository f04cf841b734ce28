#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/GameSession.h"

namespace wp::app {

/// The main scene's screens as a player reaches them from a fresh start: the buttons pressed on
/// the way, with time between presses for glides and fades to settle. The benchmarks and the
/// drawing checks go through it, so a change of layout is followed in one place.
class ScreenTour {
 public:
  struct Screen {
    std::string name;
    std::vector<std::string> presses;  ///< scene paths of the buttons pressed, in order
    bool companion = false;            ///< the companion has turned up (after a walk)
  };

  /// splash, welcome, home, steps, ar (camera on), explore (companion there), skins, info,
  /// how-to-play, quorvale, credits.
  [[nodiscard]] static const std::vector<Screen>& Screens();
  [[nodiscard]] static const Screen& Find(const std::string& name);

  /// A session of the main scene, started and brought to `screen`, with the software test
  /// pattern as its camera; its log is dropped.
  [[nodiscard]] static std::unique_ptr<GameSession> Visit(const Screen& screen);

  /// Frames run after each press: a fade takes half a second.
  static constexpr int kSettleFrames = 45;
  /// Frames run at the end, for the glides that ease in to come to rest.
  static constexpr int kRestFrames = 300;
};

}  // namespace wp::app
