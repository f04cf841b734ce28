/*
 * Feeds accelerometer readings to StepCounter one frame at a time and checks what follows in the
 * hub, the labels, the store and the log. A step is a frame whose reading lies further from the
 * previous one than the threshold, measured as the length of the difference. Tests adjust the
 * wiring or settings first, then call Start, which takes the first reading, and then Frame or
 * Walk. Distance is worked out anew each frame from the step count and the shared step length.
 */
#include "Assets/Scripts/StepCounter.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "Assets/Scripts/StepDataHandler.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"
#include "tests/Assets/Scripts/PedometerScene.h"

namespace game {
namespace {

using testing::PedometerScene;
using wp::LogLevel;
using wp::Vec3;

// One detector case: a run of readings in g and the number of steps it must give.
struct Readings {
  const char* name;
  float threshold;
  std::vector<Vec3> readings;  // the first is taken at start, one frame each after it
  int steps;
};

void PrintTo(const Readings& c, std::ostream* os) {
  *os << c.name;
}

class DetectorCases : public ::testing::TestWithParam<Readings> {};

TEST_P(DetectorCases, CountsChangesStrictlyAboveTheThreshold) {
  const Readings& c = GetParam();
  PedometerScene s;
  s.config->threshold = c.threshold;
  // The first reading is only the baseline, so n readings give n - 1 comparisons and no step comes
  // from starting up.
  s.Start(c.readings.front());
  for (std::size_t i = 1; i < c.readings.size(); ++i) s.Frame(c.readings[i]);
  EXPECT_EQ(s.hub->Steps, c.steps);
  // The line with the final count appears once; with no steps, no such line may appear at all.
  EXPECT_EQ(s.log.Count("Step detected! Count: " + std::to_string(c.steps)), c.steps > 0 ? 1 : 0);
}

std::vector<Vec3> LyingStill() {
  // A phone on a table: gravity and a little sensor noise, for a minute.
  std::vector<Vec3> r;
  r.reserve(3600);
  // The largest change is 0.02 g, when x drops from 0.02 back to 0; 3600 frames of 1/60 s make the
  // minute.
  for (int i = 0; i < 3600; ++i) r.push_back({0.01F * static_cast<float>(i % 3), -0.02F, -0.98F});
  return r;
}

INSTANTIATE_TEST_SUITE_P(
    StepCounter, DetectorCases,
    ::testing::Values(
        Readings{"ChangeEqualToThresholdIsNoStep", 1, {{0, 0, -1}, {0, 0, 0}}, 0},
        Readings{"ChangeJustAboveIsOneStep", 1, {{0, 0, -1}, {0, 0, 0.01F}}, 1},
        Readings{"AllAxesCount", 1, {{0, 0, 0}, {0.6F, 0.6F, 0.6F}}, 1},
        Readings{"SceneThresholdApplies", 0.5F, {{0, 0, 0}, {0, 0.5F, 0}, {0.3F, 0.8F, 0.3F}}, 1},
        // 1.5 g for one frame: the change there and the change back both count.
        Readings{"OneFrameJoltCountsTwo", 1, {{0, 0, -1}, {0, 0, 0.5F}, {0, 0, -1}}, 2},
        Readings{"OneStepPerFrameAtMost", 1, {{0, 0, -1}, {0, 0, 3}, {0, 0, -3}, {0, 0, 3}}, 3},
        Readings{"PhoneLyingStill", 1, LyingStill(), 0}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(StepCounter, BooksEachStepIntoTheHubAndShowsIt) {
  PedometerScene s;
  // Starting above zero shows that a step adds to these two and does not overwrite them.
  s.hub->GPoints = 10;
  s.hub->tempDistance = 4;
  s.Start();
  s.Walk(1);

  EXPECT_EQ(s.hub->Steps, 1);
  EXPECT_EQ(s.hub->tempSteps, 1);
  EXPECT_EQ(s.hub->GPoints, 11);
  EXPECT_EQ(s.hub->tempDistance, 5);
  // Above 100 until the hub's next frame step clamps it.
  EXPECT_EQ(s.hub->green, 100 + 0.1F);
  EXPECT_EQ(s.hub->distanceWalked, 0.75F);
  EXPECT_EQ(s.stepsLabel->text, "1");
  EXPECT_EQ(s.distanceLabel->text, "0.75");
  // The fallback of -1 tells a missing entry from a stored count.
  EXPECT_EQ(s.rt.prefs().GetInt("DailySteps", -1), 1);
  ASSERT_FALSE(s.log.entries().empty());
  EXPECT_EQ(s.log.entries().back().text, "Step detected! Count: 1");
  EXPECT_EQ(s.log.entries().back().level, LogLevel::kInfo);

  // This frame also gives the hub its turn to bring green back to 100.
  s.Frame(PedometerScene::kUp);  // held still: no step
  EXPECT_EQ(s.hub->green, 100);
  s.Walk(2);
  EXPECT_EQ(s.hub->Steps, 3);
  EXPECT_EQ(s.stepsLabel->text, "3");
  EXPECT_EQ(s.distanceLabel->text, "2.25");
  EXPECT_EQ(s.rt.prefs().GetInt("DailySteps", -1), 3);
}

// Calls the calibration by its registered name through the runtime. The ASSERT leaves only this
// helper, not the test that called it.
void Calibrate(PedometerScene& s, float value) {
  const wp::OperationInfo* op = s.counter->Class().FindOperation("CalibrateStepLength");
  ASSERT_NE(op, nullptr);
  s.rt.Invoke(*s.counter, *op, value);
}

TEST(StepCounter, CalibrationRefusesAnythingButAPositiveLength) {
  // NaN compares false with everything, so a check for values at or below 0 alone would let it
  // through.
  for (const float bad : {0.0F, -0.5F, std::numeric_limits<float>::quiet_NaN()}) {
    SCOPED_TRACE(bad);
    PedometerScene s;
    s.Start();
    s.Walk(4);
    // Empties the log of the step messages, so the single entry expected below is the refusal.
    s.log.Take();
    Calibrate(s, bad);
    ASSERT_EQ(s.log.entries().size(), 1U);
    EXPECT_EQ(s.log.entries()[0].level, LogLevel::kWarning);
    EXPECT_EQ(s.log.entries()[0].text, "Whoops! That's not a valid step length.");
    EXPECT_EQ(s.config->stepLength, 0.75F);
    // Repeats the current reading, so no step is added and the distance is recomputed from the
    // unchanged length: 4 × 0.75 = 3.
    s.Frame(s.rt.input().acceleration());
    EXPECT_EQ(s.hub->distanceWalked, 3);
  }
}

TEST(StepCounter, CalibrationAppliesToEveryStepFromTheNextFrame) {
  PedometerScene s;
  const auto otherHolder = s.config;  // the settings object is shared, not copied
  s.Start();
  s.Walk(100);
  ASSERT_EQ(s.hub->distanceWalked, 75);
  s.log.Take();

  Calibrate(s, 0.8F);
  ASSERT_EQ(s.log.entries().size(), 1U);
  EXPECT_EQ(s.log.entries()[0].level, LogLevel::kInfo);
  EXPECT_EQ(s.log.entries()[0].text, "Step length calibrated to: 0.8 meters");
  EXPECT_EQ(otherHolder->stepLength, 0.8F);
  // Calibrating writes the setting only; the hub keeps the old distance until a frame runs.
  EXPECT_EQ(s.hub->distanceWalked, 75);

  s.Frame(s.rt.input().acceleration());  // no step
  // All 100 earlier steps are measured again with the new length, 100 × 0.8, since the distance is
  // not summed step by step.
  EXPECT_EQ(s.hub->distanceWalked, 80);
  EXPECT_EQ(s.distanceLabel->text, "80");
}

TEST(StepCounter, WithoutSettingsItLogsOneErrorAndStaysIdle) {
  PedometerScene s;
  // The stored date is the scene's own day, so a working counter would have 250 steps to take up;
  // an idle one must leave both hub and store as they are.
  s.rt.prefs().SetString("LastRecordedDate", "20261223");
  s.rt.prefs().SetInt("DailySteps", 250);
  s.counter->config.Reset();
  s.Start();
  s.Walk(5);

  // The start phase and five walking frames together give a single entry, so the error does not
  // repeat each frame.
  ASSERT_EQ(s.log.entries().size(), 1U);
  EXPECT_EQ(s.log.entries()[0].level, LogLevel::kError);
  EXPECT_EQ(s.log.entries()[0].text, "Oops! StepCounterConfig is missing!");
  EXPECT_EQ(s.hub->Steps, 0);
  EXPECT_EQ(s.rt.prefs().GetInt("DailySteps"), 250);
  EXPECT_EQ(s.stepsLabel->text, "steps");
  EXPECT_EQ(s.distanceLabel->text, "distance");
  // The day test never ran: no daily step store was made.
  EXPECT_TRUE(s.rt.scene().LiveComponents(StepDataHandler::StaticClass()).empty());
}

TEST(StepCounter, AMissingLabelEndsTheFrameStepSilently) {
  {
    PedometerScene s;
    // Steps are booked and stored before the labels are written, so the count survives a missing
    // label.
    s.counter->StepsText = {};
    s.Start();
    s.Walk(3);
    EXPECT_EQ(s.hub->Steps, 3);
    EXPECT_EQ(s.rt.prefs().GetInt("DailySteps"), 3);
    EXPECT_EQ(s.distanceLabel->text, "distance");  // not reached once the first write failed
    for (const wp::LogEntry& e : s.log.entries()) EXPECT_EQ(e.level, LogLevel::kInfo) << e.text;
    EXPECT_EQ(s.log.Count("Step detected! Count: 3"), 1);
  }
  {
    PedometerScene s;
    // The steps label is written first, so it is still updated when the distance label is the
    // missing one.
    s.counter->DistanceText = {};
    s.Start();
    s.Walk(3);
    EXPECT_EQ(s.stepsLabel->text, "3");
    for (const wp::LogEntry& e : s.log.entries()) EXPECT_EQ(e.level, LogLevel::kInfo) << e.text;
  }
}

}  // namespace
}  // namespace game
