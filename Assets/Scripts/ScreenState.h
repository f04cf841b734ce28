#pragma once

namespace game {

/// The values of `GameLogic::gameState`, by screen. The state stays a plain integer, as the scene
/// data, the back history and `sim --set` carry it; these names are for the code that writes or
/// tests one. Values outside 0..7 are not rejected anywhere: they show no screen of their own.
namespace ScreenState {

inline constexpr int kHome = 0;
inline constexpr int kSteps = 1;
inline constexpr int kAR = 2;
inline constexpr int kExplore = 3;
/// The four information screens, from here to kCredits.
inline constexpr int kInfo = 4;
inline constexpr int kHowToPlay = 5;
inline constexpr int kQuorvale = 6;
inline constexpr int kCredits = 7;

/// Steps, AR or explore: the screens with a navigation button, a screen group and a page of
/// their own in the swipes.
[[nodiscard]] constexpr bool IsMainScreen(const int state) {
  return state >= kSteps && state <= kExplore;
}

}  // namespace ScreenState

}  // namespace game
