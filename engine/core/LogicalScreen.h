#pragma once

#include "engine/core/Math.h"

namespace wp {

/// The screen the game lays out, draws and takes touches on, in logical pixels (y down). It is
/// always 1080 wide; its logical height follows the shape of what shows it, from a 16:9 screen
/// (1920, what the scene is laid out for) to a 21:9 one (2520), so that a tall phone is filled
/// rather than letterboxed. Outside that range it stays at the nearer end and the host
/// letterboxes: a window held wide shows the 16:9 screen. Hosts set it (FitTo) from their
/// output; everything that needs the screen's size asks the runtime's.
class LogicalScreen {
 public:
  static constexpr float kWidth = 1080;
  static constexpr float kShortestHeight = 1920;  ///< 16:9
  static constexpr float kTallestHeight = 2520;   ///< 21:9

  /// The logical height for an output of `width` × `height` pixels: its shape at 1080 wide, in
  /// whole pixels, within kShortestHeight..kTallestHeight.
  [[nodiscard]] static float HeightFor(int width, int height);

  [[nodiscard]] float height() const { return height_; }
  [[nodiscard]] Vec2 size() const { return {kWidth, height_}; }
  /// Takes the shape of an output of `width` × `height` pixels; true when the height changed.
  bool FitTo(int width, int height);

 private:
  float height_ = kShortestHeight;
};

}  // namespace wp
