#include "Assets/Scripts/PeakStepDetector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

#include "engine/platform/headless/TraceAccelerometer.h"
#include "tests/Assets/Scripts/PedometerScene.h"

namespace game {
namespace {

using testing::PedometerScene;
using wp::TraceAccelerometer;
using wp::Vec3;

constexpr double kPi = 3.14159265358979323846;
const std::filesystem::path kData = std::filesystem::path(WANDERPET_SOURCE_DIR) / "tests/data";

/// Steps the "peak" detector books over a whole trace, replayed at `fps` frames a second.
int CountSteps(TraceAccelerometer trace, double fps) {
  PedometerScene s;
  s.config->detector = "peak";
  const double end = trace.readings().back().t;
  s.rt.SetAccelerometer(std::make_unique<TraceAccelerometer>(std::move(trace)));
  s.rt.StartPhase();
  const double dt = 1.0 / fps;
  const auto frames = static_cast<int>(end / dt) + 2;  // past the last reading
  for (int frame = 0; frame < frames; ++frame) s.rt.Step(dt);
  return s.hub->Steps;
}

struct Walk {
  const char* file;  // under tests/data
  int trueSteps;
  double fps;
};

void PrintTo(const Walk& w, std::ostream* os) {
  *os << w.file << " at " << w.fps << " fps";
}

class RecordedWalks : public ::testing::TestWithParam<Walk> {};

TEST_P(RecordedWalks, CountWithinThreePercentOfTheTrueSteps) {
  const Walk& w = GetParam();
  const int steps = CountSteps(TraceAccelerometer::Load(kData / w.file), w.fps);
  EXPECT_LE(std::abs(steps - w.trueSteps), 0.03 * w.trueSteps) << steps << " counted";
}

// One walk each in the hand, a trouser pocket and a bag, from the tuning set (see
// tests/data/README.md), and the check walk in a pocket.
INSTANTIATE_TEST_SUITE_P(PeakStepDetector, RecordedWalks,
                         ::testing::Values(Walk{"walk-pixel-inhand-carpet-1.csv", 195, 60},
                                           Walk{"walk-pixel-inhand-carpet-1.csv", 195, 30},
                                           Walk{"walk-samsung-frontpocket-hard-4.csv", 303, 60},
                                           Walk{"walk-samsung-frontpocket-hard-4.csv", 303, 30},
                                           Walk{"walk-samsung-purse-hard-4.csv", 302, 60},
                                           Walk{"walk-samsung-purse-hard-4.csv", 302, 30},
                                           Walk{"walk-front-pocket.csv", 343, 60}));

TEST(PeakStepDetector, TheFrameRateDoesNotChangeTheCount) {
  const TraceAccelerometer trace = TraceAccelerometer::Load(kData / "walk-front-pocket.csv");
  EXPECT_EQ(CountSteps(trace, 60), CountSteps(trace, 30));
  EXPECT_EQ(CountSteps(trace, 60), CountSteps(trace, 144));
}

/// `seconds` of readings at 100 a second, from a motion given as a function of time.
TraceAccelerometer Motion(double seconds, const std::function<Vec3(double)>& at) {
  std::vector<TraceAccelerometer::Reading> readings;
  for (int i = 0; i <= static_cast<int>(seconds * 100); ++i) {
    const double t = i / 100.0;
    readings.push_back({t, at(t)});
  }
  return TraceAccelerometer(std::move(readings));
}

/// Sensor noise of about ±`amount` g, the same in every run.
float Noise(double t, float amount) {
  const double n = std::sin(t * 12345.678) * 43758.5453;
  return amount * static_cast<float>(2 * (n - std::floor(n)) - 1);
}

struct Still {
  const char* name;
  std::function<Vec3(double)> motion;
};

void PrintTo(const Still& c, std::ostream* os) {
  *os << c.name;
}

class NoWalking : public ::testing::TestWithParam<Still> {};

TEST_P(NoWalking, CountsNoSteps) {
  EXPECT_EQ(CountSteps(Motion(60, GetParam().motion), 60), 0);
}

Vec3 OnATable(double t) {
  return {Noise(t, 0.004F), Noise(t + 1, 0.004F), -1 + Noise(t + 2, 0.004F)};
}

Vec3 HeldStandingStill(double t) {
  const auto sway = static_cast<float>(0.04 * std::sin(2 * kPi * 0.3 * t));
  return {0.3F + sway + Noise(t, 0.02F), 0.6F + Noise(t + 1, 0.02F),
          -0.74F + sway + Noise(t + 2, 0.02F)};
}

Vec3 OneJolt(double t) {
  // A knock at 20 s: a sharp spike that rings down within half a second.
  const double since = t - 20;
  if (since < 0) return OnATable(t);
  const auto ring =
      static_cast<float>(1.5 * std::exp(-since / 0.08) * std::cos(2 * kPi * 9 * since));
  return OnATable(t) + Vec3(0.3F * ring, 0, ring);
}

Vec3 TurnedOver(double t) {
  // Picked up at 20 s, turned screen down over a second and put back.
  const double u = std::clamp(t - 20, 0.0, 1.0);
  const double angle = kPi * (1 - std::cos(kPi * u)) / 2;
  const double lift = 1 + 0.25 * std::sin(kPi * u);
  return OnATable(t) + Vec3(static_cast<float>(lift * std::sin(angle)), 0,
                            static_cast<float>(1 - lift * std::cos(angle)));
}

INSTANTIATE_TEST_SUITE_P(PeakStepDetector, NoWalking,
                         ::testing::Values(Still{"LyingOnATable", OnATable},
                                           Still{"HeldBySomeoneStandingStill", HeldStandingStill},
                                           Still{"OneJolt", OneJolt},
                                           Still{"TurnedOver", TurnedOver}));

}  // namespace
}  // namespace game
