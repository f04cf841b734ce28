#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace wp::sdl {

/// What a picture file may cost, judged from its bytes before it is parsed or rasterised, so
/// that a broken or hostile file is refused at once, the same way every time, instead of
/// stalling the game for seconds (the rasteriser has no way to stop midway, so a wall clock
/// could only watch). The limits stand far above the game's own art: at most 7 KB, 112 shapes
/// and about a thousand numbers a drawing, no gradients.
class PictureBudget {
 public:
  static constexpr std::size_t kMaxSvgBytes = std::size_t{256} << 10U;
  static constexpr std::size_t kMaxPngBytes = std::size_t{16} << 20U;
  /// Paths and basic shapes of a drawing: each is filled over the whole of its area.
  static constexpr int kMaxShapes = 300;
  /// Numbers in a drawing, coordinates and every other: the rasteriser's edges come from them.
  static constexpr int kMaxNumbers = 10000;
  /// Gradient stops: the rasteriser keeps 256 colours of a gradient, so more cannot show.
  static constexpr int kMaxStops = 256;
  /// Dashes of a dashed outline, as many as the drawing's outlines could hold (from the count
  /// and size of its numbers) over the shortest dash pattern: each dash is stroked as a shape
  /// of its own, so a pattern of 0.001 over a long outline took the rasteriser seconds.
  static constexpr double kMaxDashes = 200000;
  /// Pixels each way of a PNG, as of any picture drawn.
  static constexpr int kMaxSide = 4096;

  /// Why an SVG drawing of these bytes is beyond the budget ("1204 shapes, more than 500");
  /// none when it is within.
  [[nodiscard]] static std::optional<std::string> SvgExceeded(std::string_view bytes);
  /// Why a PNG of these bytes is beyond the budget, from the size its header gives; none when it
  /// is within, or when the bytes are no PNG (the reader says so).
  [[nodiscard]] static std::optional<std::string> PngExceeded(std::string_view bytes);
};

}  // namespace wp::sdl
