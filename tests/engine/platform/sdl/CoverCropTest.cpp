/*
 * Checks which part of an image is shown when it must fill a frame of another shape unstretched:
 * the largest centred part with the frame's proportions.
 */
#include "engine/platform/sdl/CoverCrop.h"

#include <gtest/gtest.h>

namespace wp::sdl {
namespace {

TEST(CoverCrop, KeepsTheMiddleOfTheImageInTheFramesShape) {
  struct Case {
    const char* what;
    int width;
    int height;
    Vec2 frame;
    SDL_FRect part;
  };
  // For 640 × 480 in 9:16, the full height allows 480 × 9 / 16 = 270 columns, starting at (640 -
  // 270) / 2 = 185.
  const Case cases[] = {
      {"a 4:3 camera in a 9:16 view: the sides cut", 640, 480, {9, 16}, {185, 0, 270, 480}},
      {"a portrait camera in a square: top and bottom cut", 720, 1280, {1, 1}, {0, 280, 720, 720}},
      {"the same shape: all of it", 320, 240, {4, 3}, {0, 0, 320, 240}},
      {"no frame to fit: all of it", 320, 240, {0, 3}, {0, 0, 320, 240}},
  };
  for (const Case& c : cases) {
    const SDL_FRect part = CoverCrop(c.width, c.height, c.frame);
    EXPECT_FLOAT_EQ(part.x, c.part.x) << c.what;
    EXPECT_FLOAT_EQ(part.y, c.part.y) << c.what;
    EXPECT_FLOAT_EQ(part.w, c.part.w) << c.what;
    EXPECT_FLOAT_EQ(part.h, c.part.h) << c.what;
  }
}

}  // namespace
}  // namespace wp::sdl
