#include "engine/platform/sdl/KeyedCache.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace wp::sdl {
namespace {

struct Side {
  int pixels;
  bool operator==(const Side&) const = default;
  [[nodiscard]] std::size_t Hash() const { return static_cast<std::size_t>(pixels); }
};

/// A value that says what it was made for; the released ones are listed.
struct Made {
  std::string what;
  std::size_t cost = 0;
};
std::vector<std::string>& Released() {
  static std::vector<std::string> released;
  return released;
}
struct MadeTraits {
  static void Release(Made& made) { Released().push_back(made.what); }
  static std::size_t Cost(const Made& made) { return made.cost; }
};
using Cache = KeyedCache<Side, Made, MadeTraits>;

class KeyedCacheTest : public ::testing::Test {
 protected:
  void SetUp() override { Released().clear(); }
  static Made& Get(Cache& cache, const std::string& name, int pixels, std::size_t cost = 0) {
    return cache.Get(name, Side{pixels}, [&] {
      return Made{name + "@" + std::to_string(pixels), cost};
    });
  }
};

TEST_F(KeyedCacheTest, MakesEachNameAndSizeOnceAndReleasesAllAtTheEnd) {
  {
    Cache cache({.keepFrames = 20});
    EXPECT_EQ(Get(cache, "sun", 10).what, "sun@10");
    EXPECT_EQ(Get(cache, "sun", 20).what, "sun@20");
    EXPECT_EQ(Get(cache, "moon", 10).what, "moon@10");
    for (int frame = 0; frame < 10; ++frame) {
      Get(cache, "sun", 10);
      cache.EndFrame();
    }
    EXPECT_EQ(cache.made(), 3U);
    EXPECT_TRUE(Released().empty()) << "unused for fewer than keepFrames";
  }
  EXPECT_EQ(Released().size(), 3U);
}

TEST_F(KeyedCacheTest, WhatWasNotUsedForKeepFramesGoes) {
  Cache cache({.keepFrames = 2});
  Get(cache, "sun", 10);
  Get(cache, "moon", 10);
  for (int frame = 0; frame < 3; ++frame) {
    Get(cache, "sun", 10);
    cache.EndFrame();
  }
  EXPECT_TRUE(Released().empty()) << "unused for two frames only";
  Get(cache, "sun", 10);
  cache.EndFrame();
  EXPECT_EQ(Released(), std::vector<std::string>{"moon@10"});
  Get(cache, "moon", 10);
  EXPECT_EQ(cache.made(), 3U) << "made again when asked for again";
}

// Values left at different frames each go keepFrames after their own last use, also those
// used on after the last look through the cache.
TEST_F(KeyedCacheTest, EachGoesKeepFramesAfterItsOwnLastUse) {
  Cache cache({.keepFrames = 5});
  std::vector<std::pair<int, std::string>> gone;
  for (int frame = 0; frame < 40; ++frame) {
    Get(cache, "sun", 10);
    if (frame < 3) Get(cache, "moon", 10);
    if (frame < 12) Get(cache, "star", 10);
    if (frame < 13) Get(cache, "comet", 10);
    const std::size_t before = Released().size();
    cache.EndFrame();
    for (std::size_t i = before; i < Released().size(); ++i)
      gone.emplace_back(frame, Released()[i]);
  }
  EXPECT_EQ(gone, (std::vector<std::pair<int, std::string>>{
                      {8, "moon@10"}, {17, "star@10"}, {18, "comet@10"}}));
}

// What a frame leaves unused may cost as much as what it uses (or the floor): a glide that
// makes a size a frame keeps none of them for long, and the longest unused goes first.
TEST_F(KeyedCacheTest, TheSpareCostsAtMostWhatTheFrameUses) {
  Cache cache({.keepFrames = 100, .spareFloor = 10});
  for (const char* name : {"a", "b", "c", "d"}) {
    Get(cache, "screen", 1, 8);
    Get(cache, name, 1, 6);
    cache.EndFrame();
  }
  // Against the frame's 14: a, a + b, then a + b + c is 18 and a goes.
  EXPECT_EQ(Released(), std::vector<std::string>{"a@1"});
  EXPECT_EQ(cache.cost(), 8U + 3 * 6);

  Get(cache, "huge", 1, 50);
  cache.EndFrame();
  EXPECT_EQ(Released().size(), 1U) << "the spare is within what the frame drew";
  Get(cache, "screen", 1, 8);
  cache.EndFrame();
  EXPECT_EQ(Released(), (std::vector<std::string>{"a@1", "b@1", "c@1", "d@1", "huge@1"}));
  EXPECT_EQ(cache.cost(), 8U) << "what the frame drew stays, whatever it costs";
}

}  // namespace
}  // namespace wp::sdl
