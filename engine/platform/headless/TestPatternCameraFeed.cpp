/*
 * Draws sliding colour bars into the feed's texture. Play only sets a flag; each Pull after it
 * fills the whole image from the frame count and then raises the serial, which tells users of the
 * texture that the pixels changed.
 */
#include "engine/platform/headless/TestPatternCameraFeed.h"

#include <array>
#include <cstddef>

namespace wp {

namespace {

constexpr int kBars = 8;
// White, yellow, cyan, green, magenta, red, blue, black: the usual order of a test card.
constexpr std::array<std::array<std::uint8_t, 3>, kBars> kBarColours{{{255, 255, 255},
                                                                      {255, 255, 0},
                                                                      {0, 255, 255},
                                                                      {0, 255, 0},
                                                                      {255, 0, 255},
                                                                      {255, 0, 0},
                                                                      {0, 0, 255},
                                                                      {0, 0, 0}}};
constexpr int kPixelsPerFrame = 4;

}  // namespace

TestPatternCameraFeed::TestPatternCameraFeed(int width, int height)
    : width_(width), height_(height) {}

void TestPatternCameraFeed::Pull() {
  if (!playing_) return;
  Texture& image = *texture();
  image.width = width_;
  image.height = height_;
  image.rgba.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);

  // The slide wraps at the image width, which must be above zero: at 320 pixels, frame 79 shifts
  // by 316 and frame 80 by 0 again.
  const auto shift = static_cast<int>((frame_ * kPixelsPerFrame) % static_cast<unsigned>(width_));
  // Images narrower than eight pixels get bars one pixel wide; a bar width of 0 would divide by
  // zero below.
  const int barWidth = width_ / kBars > 0 ? width_ / kBars : 1;
  std::uint8_t* out = image.rgba.data();
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      // With 40-pixel bars, x = 300 and shift = 40 give 340 / 40 = 8, which wraps to bar 0.
      const auto& colour = kBarColours[static_cast<std::size_t>(((x + shift) / barWidth) % kBars)];
      *out++ = colour[0];
      *out++ = colour[1];
      *out++ = colour[2];
      *out++ = 255;
    }
  }
  ++frame_;
  ++image.serial;
}

}  // namespace wp
