#include "engine/platform/sdl/RedrawRegion.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace wp::sdl {
namespace {

/// A thing drawn, by its letter; letter i covers x from 10 i to 10 i + 10.
SDL_Rect RectOf(char c) {
  return SDL_Rect{10 * (c - 'a'), 0, 10, 5};
}

/// The span of x that changes between two drawings given as letters; "" when none.
std::string Changed(const std::string& now, const std::string& then) {
  RedrawRegion region;
  region.AddChanges(std::vector<char>(now.begin(), now.end()),
                    std::vector<char>(then.begin(), then.end()), std::equal_to<>(), RectOf);
  if (region.empty()) return "";
  const SDL_Rect& b = region.bounds();
  return std::to_string(b.x) + "-" + std::to_string(b.x + b.w);
}

TEST(RedrawRegion, CoversWhatChangedWhereItWasAndWhereItIs) {
  const struct {
    const char* now;
    const char* then;
    const char* changed;
  } cases[] = {
      {"abcd", "abcd", ""},        // the same frame
      {"abxd", "abcd", "20-240"},  // c became x: both places
      {"abcd", "abd", "20-30"},    // c is new: the others stay matched
      {"abd", "abcd", "20-30"},    // c is gone
      {"abdc", "abcd", "20-30"},   // c drawn over d now: c's place
      {"", "ab", "0-20"},         {"ab", "", "0-20"},
      {"abcd", "bcde", "0-50"},  // one gone at the front, one new at the back
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Changed(c.now, c.then), c.changed) << c.now << " against " << c.then;
  }
}

TEST(RedrawRegion, AddsRectanglesIntoTheirBoundsAndIgnoresEmptyOnes) {
  RedrawRegion region;
  EXPECT_TRUE(region.empty());
  region.Add(SDL_Rect{5, 5, 0, 10});
  EXPECT_TRUE(region.empty());
  region.Add(SDL_Rect{10, 20, 5, 5});
  region.Add(SDL_Rect{30, 10, 10, 5});
  const SDL_Rect& b = region.bounds();
  EXPECT_EQ(b.x, 10);
  EXPECT_EQ(b.y, 10);
  EXPECT_EQ(b.w, 30);
  EXPECT_EQ(b.h, 15);
  EXPECT_EQ(region.area(), 450);
}

}  // namespace
}  // namespace wp::sdl
