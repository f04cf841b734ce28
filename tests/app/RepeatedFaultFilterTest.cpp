/*
 * Drives the filter with a clock the test sets by hand and compares all that reaches the
 * collector, in order. A repeated error is held back and summed up, while other entries pass
 * through at once.
 */
#include "app/RepeatedFaultFilter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wp::app {
namespace {

TEST(RepeatedFaultFilter, AFaultOfEveryFrameIsWrittenOnceThenCountedOnceASecond) {
  double now = 0;
  LogCollector out;
  RepeatedFaultFilter filter(out.AsSink(), [&now] { return now; });
  const std::string fault = "GameLogic on 'Game': frame step failed: boom";
  // 2.5 seconds at 60 frames a second, with an info line and another fault on the way.
  for (int frame = 1; frame <= 150; ++frame) {
    now = frame / 60.0;
    filter.Write({LogLevel::kError, fault});
    if (frame == 30) filter.Write({LogLevel::kInfo, "Step detected! Count: 1"});
    if (frame == 31) filter.Write({LogLevel::kInfo, "Step detected! Count: 1"});
    if (frame == 40) filter.Write({LogLevel::kError, "NPC on 'Friend': start failed: boom"});
  }

  std::vector<std::string> texts;
  for (const LogEntry& entry : out.entries()) texts.push_back(entry.text);
  // The fault is written at frame 1. Frames 2 to 61 make the first 60 repeats and frames 62 to 121
  // the next; the 29 after that are not yet reported when the test ends. The info line passes
  // twice although its text repeats, and neither it nor the other fault restarts the count.
  EXPECT_EQ(texts, (std::vector<std::string>{
                       fault,
                       "Step detected! Count: 1",
                       "Step detected! Count: 1",
                       "NPC on 'Friend': start failed: boom",
                       fault + " (60 more times)",
                       fault + " (60 more times)",
                   }));
}

}  // namespace
}  // namespace wp::app
