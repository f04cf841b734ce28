#include "engine/platform/sdl/KeyedCache.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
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
    Cache cache({.keepFrames = 2, .keepAlways = 8});
    EXPECT_EQ(Get(cache, "sun", 10).what, "sun@10");
    EXPECT_EQ(Get(cache, "sun", 20).what, "sun@20");
    EXPECT_EQ(Get(cache, "moon", 10).what, "moon@10");
    for (int frame = 0; frame < 10; ++frame) {
      Get(cache, "sun", 10);
      cache.EndFrame();
    }
    EXPECT_EQ(cache.made(), 3U);
    EXPECT_TRUE(Released().empty()) << "within keepAlways nothing goes";
  }
  EXPECT_EQ(Released().size(), 3U);
}

TEST_F(KeyedCacheTest, BeyondKeepAlwaysWhatWasNotUsedForKeepFramesGoes) {
  Cache cache({.keepFrames = 2, .keepAlways = 1});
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

TEST_F(KeyedCacheTest, OverTheBudgetWhatTheFrameDidNotUseGoesAtOnce) {
  Cache cache({.keepFrames = 100, .keepAlways = 100, .costBudget = 10});
  Get(cache, "big", 1, 8);
  cache.EndFrame();
  Get(cache, "bigger", 1, 8);
  cache.EndFrame();
  EXPECT_EQ(Released(), std::vector<std::string>{"big@1"});
  Get(cache, "bigger", 1, 8);
  cache.EndFrame();
  EXPECT_EQ(Released().size(), 1U) << "what the frame drew stays, over the budget or not";
}

}  // namespace
}  // namespace wp::sdl
