#include "engine/platform/headless/WalkingMotion.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/SimRunner.h"

namespace {

/// The game's pedometer, fed ten seconds of W held at `fps` frames a second, as the window
/// feeds it: frame k reads the walk at k / fps seconds. `more`: further sim options.
int StepsInTenSeconds(int fps, const std::vector<std::string>& more = {}) {
  std::string script;
  const int frames = 10 * fps;
  for (int k = 0; k < frames; ++k) {
    const wp::Vec3 a = wp::WalkingMotion::ReadingAt(static_cast<double>(k) / fps);
    script += "{\"accel\": [" + std::to_string(a.x) + ", " + std::to_string(a.y) + ", " +
              std::to_string(a.z) + "], \"frames\": 1}\n";
  }
  std::vector<std::string> args = {"sim",
                                   "--dt",
                                   std::to_string(1.0 / fps),
                                   "--script",
                                   wp::testing::WriteTempFile("walk.jsonl", script),
                                   "--watch",
                                   "GameLogic.Steps"};
  args.insert(args.end(), more.begin(), more.end());
  const wp::testing::SimResult r = wp::testing::RunWanderpet(args);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  return r.lines.empty() ? -1 : r.lines.back()["watch"]["GameLogic.Steps"].get<int>();
}

TEST(WalkingMotion, StartsAtRestAndCountsTwoStepsASecond) {
  const wp::Vec3 rest = wp::WalkingMotion::ReadingAt(0);
  EXPECT_NEAR(rest.x, 0, 1e-6);
  EXPECT_NEAR(rest.y, 0, 1e-6);
  EXPECT_NEAR(rest.z, -1, 1e-6);
  // One step per heel strike whatever the frame rate a desktop runs at: the shipped walking
  // detector books the last one a moment after its peak, the change rule in its frame.
  for (const int fps : {60, 30, 144}) {
    EXPECT_LE(std::abs(StepsInTenSeconds(fps) - 20), 1) << fps << " fps";
    EXPECT_EQ(StepsInTenSeconds(fps, {"--set", "StepCounter.config.detector=\"change\""}), 20)
        << fps << " fps, change rule";
  }
}

}  // namespace
