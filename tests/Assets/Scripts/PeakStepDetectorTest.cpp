#include "Assets/Scripts/PeakStepDetector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tools/motions/NonWalkingMotion.h"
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
  const double end = trace.duration();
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
  return TraceAccelerometer(readings);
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

struct Everyday {
  wp::NonWalkingMotion::Case motion;
  double fps;
};

void PrintTo(const Everyday& e, std::ostream* os) {
  *os << e.motion.name << " at " << e.fps << " fps";
}

class EverydayMotion : public ::testing::TestWithParam<Everyday> {};

// What a phone goes through between walks (NonWalkingMotion describes each), at the frame rates
// of a phone and of a slow one.
TEST_P(EverydayMotion, CountsAtMostThreeSteps) {
  const Everyday& e = GetParam();
  EXPECT_LE(CountSteps(TraceAccelerometer(wp::NonWalkingMotion::Readings(e.motion.kind)), e.fps), 3)
      << e.motion.what;
}

std::vector<Everyday> EveryMotionAtTwoRates() {
  std::vector<Everyday> cases;
  for (const auto& motion : wp::NonWalkingMotion::kCases) {
    for (const double fps : {60.0, 30.0}) cases.push_back({motion, fps});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(PeakStepDetector, EverydayMotion,
                         ::testing::ValuesIn(EveryMotionAtTwoRates()),
                         [](const ::testing::TestParamInfo<Everyday>& param) {
                           std::string name(param.param.motion.name);
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name + "_" + std::to_string(static_cast<int>(param.param.fps));
                         });

/// The magnitude of a walk of `steps` footfalls every `period` seconds from t = 1, each a hump
/// of `swing` g as wide as the period, read 100 times a second until `seconds`, the footfalls in
/// `skipped` left out and those after `pauseAfter` seconds a `pause` later: the steps the
/// detector books, with the time of each booking.
std::vector<std::pair<double, int>> Bookings(int steps, double seconds,
                                             const std::vector<int>& skipped = {},
                                             double swing = 0.4, double period = 0.5,
                                             double pauseAfter = 1e9, double pause = 0,
                                             const StepCounterConfig& config = {}) {
  PeakStepDetector detector;
  std::vector<std::pair<double, int>> booked;
  for (int i = 0; i <= static_cast<int>(seconds * 100); ++i) {
    const double t = i / 100.0;
    double m = 1;
    for (int k = 0; k < steps; ++k) {
      if (std::find(skipped.begin(), skipped.end(), k) != skipped.end()) continue;
      const double at = 1 + k * period + (1 + k * period > pauseAfter ? pause : 0);
      const double u = (t - at) / period;
      if (std::abs(u) < 0.5) m += swing * std::pow(std::cos(kPi * u), 2);
    }
    if (const int n = detector.Add(t, static_cast<float>(m), config); n > 0)
      booked.push_back({t, n});
  }
  return booked;
}

int Total(const std::vector<std::pair<double, int>>& booked) {
  int total = 0;
  for (const auto& [t, n] : booked) total += n;
  return total;
}

TEST(PeakStepDetector, HoldsAWalkBackUntilFiveStepsSwingInRhythmThenBooksThemTogether) {
  const auto booked = Bookings(30, 20);
  ASSERT_FALSE(booked.empty());
  // The fifth footfall is at 3 s; the run is booked once it stands, a moment later: within
  // three seconds of the first footfall.
  EXPECT_EQ(booked.front().second, 5);
  EXPECT_GT(booked.front().first, 3.0);
  EXPECT_LT(booked.front().first, 3.5);
  for (std::size_t i = 1; i < booked.size(); ++i) EXPECT_EQ(booked[i].second, 1);
  EXPECT_EQ(Total(booked), 30);
  // Four are no walk.
  EXPECT_EQ(Total(Bookings(4, 20)), 0);
}

TEST(PeakStepDetector, AGentlerWalkWaitsForEightSteps) {
  // Humps of 0.25 g swing less than the quick start asks once smoothed, more than the start.
  const auto booked = Bookings(30, 20, {}, 0.25);
  ASSERT_FALSE(booked.empty());
  EXPECT_EQ(booked.front().second, 8);
  EXPECT_LT(booked.front().first, 5.0);  // the eighth footfall is at 4.5 s
  EXPECT_EQ(Total(booked), 30);
  EXPECT_EQ(Total(Bookings(7, 20, {}, 0.25)), 0);
}

TEST(PeakStepDetector, HearsTheRhythmFromTheThirdStepUntilTheWalkEnds) {
  PeakStepDetector detector;
  const StepCounterConfig config;
  std::vector<double> heard;  // when InRhythm turned on or off
  for (int i = 0; i <= 2000; ++i) {
    const double t = i / 100.0;
    const double u = std::fmod(t - 0.75, 0.5) / 0.5 - 0.5;  // footfalls at 1, 1.5 ... 10.5 s
    const double m = t > 0.75 && t < 10.75 ? 1 + 0.4 * std::pow(std::cos(kPi * u), 2) : 1;
    const bool before = detector.InRhythm();
    (void)detector.Add(t, static_cast<float>(m), config);
    if (detector.InRhythm() != before) heard.push_back(t);
  }
  ASSERT_EQ(heard.size(), 2U);
  EXPECT_GT(heard[0], 2.0);  // the third footfall
  EXPECT_LT(heard[0], 2.5);
  EXPECT_GT(heard[1], 10.5 + config.walkPauseTime);
}

TEST(PeakStepDetector, ARhythmTooGentleForAWalkerIsNoWalk) {
  // A vehicle's bounce, as regular as can be, but of a tenth of a g once smoothed: peaks, and
  // steps too when a start asks no swing, but no walk.
  EXPECT_EQ(Total(Bookings(60, 40, {}, 0.15)), 0);
  StepCounterConfig anySwing;
  anySwing.walkStartSwing = 0;
  EXPECT_EQ(Total(Bookings(60, 40, {}, 0.15, 0.5, 1e9, 0, anySwing)), 60);
  EXPECT_EQ(Total(Bookings(60, 40, {}, 0.3)), 60);
}

TEST(PeakStepDetector, AStepTooWeakToSeeWithinAWalkIsCounted) {
  EXPECT_EQ(Total(Bookings(40, 30, {20})), 40);
  EXPECT_EQ(Total(Bookings(40, 30, {20, 30})), 40);
}

TEST(PeakStepDetector, AShortPauseKeepsTheWalkAndALongOneHoldsTheNextStepsBack) {
  // Twenty steps (the last at 10.5 s), then four after a pause: too few to start a walk.
  auto walk = [](double pause) { return Total(Bookings(24, 40, {}, 0.4, 0.5, 10.75, pause)); };
  EXPECT_EQ(walk(2), 24);
  EXPECT_EQ(walk(6), 20);
}

/// The magnitude of a walk of `steps` footfalls every half second from t = 1, each a hump of
/// `swing` g, with a jolt of `jolt` g, a tenth of a second wide, halfway between each two.
double JoltedWalk(double t, int steps, double swing, double jolt) {
  double m = 1;
  for (int k = 0; k < steps; ++k) {
    const double at = 1 + k * 0.5;
    const double u = (t - at) / 0.5;
    if (std::abs(u) < 0.5) m += swing * std::pow(std::cos(kPi * u), 2);
    const double v = (t - at - 0.25) / 0.1;
    if (k + 1 < steps && std::abs(v) < 0.5) m += jolt * std::pow(std::cos(kPi * v), 2);
  }
  return m;
}

TEST(PeakStepDetector, AJoltBetweenTheStepsIsStillAWalk) {
  // The jolt fills the trough between two footfalls, so the swing from one to the next is
  // smaller than the footfall's own.
  for (const double jolt : {0.0, 0.3}) {
    PeakStepDetector detector;
    const StepCounterConfig config;
    int total = 0;
    for (int i = 0; i <= 6300; ++i) {
      const double t = i / 100.0;
      total += detector.Add(t, static_cast<float>(JoltedWalk(t, 118, 0.3, jolt)), config);
    }
    EXPECT_EQ(total, 118) << jolt << " g jolt";
  }
}

TEST(PeakStepDetector, TheDaysCountNeverGoesDownFrameByFrame) {
  // A walk's first steps are booked as they stand and never taken back, through its start,
  // its turns and its end.
  PedometerScene s;
  s.config->detector = "peak";
  TraceAccelerometer trace = TraceAccelerometer::Load(kData / "walk-samsung-purse-hard-4.csv");
  const auto frames = static_cast<int>(trace.duration() * 60) + 2;
  s.rt.SetAccelerometer(std::make_unique<TraceAccelerometer>(std::move(trace)));
  s.rt.StartPhase();
  int last = 0;
  for (int frame = 0; frame < frames; ++frame) {
    s.rt.Step(1.0 / 60);
    ASSERT_GE(s.hub->Steps, last) << "frame " << frame;
    last = s.hub->Steps;
  }
  EXPECT_GT(last, 290);
}

}  // namespace
}  // namespace game
