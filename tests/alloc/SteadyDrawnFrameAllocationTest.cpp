#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Paths.h"
#include "app/ScreenTour.h"
#include "engine/platform/sdl/OffscreenFrame.h"
#include "tests/alloc/AllocationCounter.h"

namespace wp::sdl {
namespace {

class SteadyDrawnFrame : public ::testing::TestWithParam<std::string> {};

TEST_P(SteadyDrawnFrame, IsDrawnWithoutAHeapAllocation) {
  wp::testing::AllocationCounter::CountSdl();
  const auto session = app::ScreenTour::Visit(app::ScreenTour::Find(GetParam()));
  Runtime& rt = session->runtime();
  OffscreenFrame frame(1080, 1920, app::AssetsRoot());  // as the benchmark draws
  frame.Draw(rt);                                       // makes the pictures and texts
  // Through a breath of the mascot's, which makes the picture of each of its heights.
  for (int i = 0; i < 5 * 12; ++i) {
    rt.Step(1.0 / 12.0);
    if (frame.drawer().Prepare(rt)) frame.drawer().Paint();
  }
  long most = 0;
  for (int i = 0; i < 3; ++i) {
    rt.Step(1.0 / 60.0);  // the game's frame may allocate; the drawing may not
    session->log().Take();
    wp::testing::AllocationCounter::Start();
    frame.Draw(rt);
    most = std::max(most, wp::testing::AllocationCounter::Stop());
  }
  EXPECT_EQ(most, 0) << GetParam();
}

std::vector<std::string> ScreenNames() {
  std::vector<std::string> names;
  for (const auto& screen : app::ScreenTour::Screens()) names.push_back(screen.name);
  return names;
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, SteadyDrawnFrame, ::testing::ValuesIn(ScreenNames()),
                         [](const auto& test) {
                           std::string name = test.param;
                           // gtest allows only letters, digits and underscores in these names, so
                           // "a-b" becomes "a_b".
                           for (char& c : name) c = c == '-' ? '_' : c;
                           return name;
                         });

}  // namespace
}  // namespace wp::sdl
