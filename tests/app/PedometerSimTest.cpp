/*
 * Launches the simulated game with scripted or recorded accelerometer readings and checks the step
 * count it reports, and that the count is kept, reset and stored by day. Short scripts use the
 * change rule, where the expected steps can be worked out by hand, while recorded walks also run
 * with the shipped settings. Tests that span launches pass the same prefs path to each run, so
 * that file carries the count along. For recorded walks, the last time read by ReadTrace sets how
 * many frames to run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/SimRunner.h"

namespace {

using wp::testing::RunWanderpet;
using wp::testing::SimResult;
using wp::testing::WriteTempFile;

const std::filesystem::path kSource = WANDERPET_SOURCE_DIR;
/// The frame-to-frame rule, for the tests of that rule: the game itself counts with the
/// walking detector.
const std::vector<std::string> kChangeRule = {"--set", "StepCounter.config.detector=\"change\""};

std::vector<std::string> WithChangeRule(std::vector<std::string> args) {
  args.insert(args.end(), kChangeRule.begin(), kChangeRule.end());
  return args;
}

int LogCount(const SimResult& r, const std::string& text) {
  int count = 0;
  for (const auto& line : r.lines) {
    for (const auto& entry : line["log"]) count += entry["text"] == text ? 1 : 0;
  }
  return count;
}

/// Ten steps by the change rule: the reading swings by 1.5 g in every frame.
std::string WalkScript() {
  // Five rounds of two frames give ten readings and ten steps, so the very first reading counts
  // too, against the one the game held before the script.
  std::string script;
  for (int i = 0; i < 5; ++i) {
    script += "{\"accel\": [0, 0, 0.5], \"frames\": 1}\n{\"accel\": [0, 0, -1], \"frames\": 1}\n";
  }
  return WriteTempFile("walk.jsonl", script);
}

TEST(PedometerSim, TheDaysCountSurvivesARestartAndANewDayResetsIt) {
  const std::string prefs = (std::filesystem::path(wp::testing::MakeTempDir()) / "p.json").string();
  const SimResult walk =
      RunWanderpet(WithChangeRule({"sim", "--prefs", prefs, "--today", "20261223", "--script",
                                   WalkScript(), "--watch", "GameLogic.Steps"}));
  ASSERT_EQ(walk.exitCode, 0) << walk.err;
  EXPECT_EQ(walk.lines.back()["watch"]["GameLogic.Steps"], 10);

  const std::vector<std::string> watch = {
      "--watch", "GameLogic.Steps,GameLogic.distanceWalked,StepCounter.StepsText.text"};
  auto run = [&](const char* today) {
    std::vector<std::string> args = {"sim", "--prefs", prefs, "--today", today, "--frames", "1"};
    args.insert(args.end(), watch.begin(), watch.end());
    return RunWanderpet(args);
  };

  const SimResult sameDay = run("20261223");
  ASSERT_EQ(sameDay.exitCode, 0) << sameDay.err;
  // One frame gives two lines: the state at the start, before a frame has run, and the state after
  // it. The count must be loaded by the first; the label is read from the second.
  ASSERT_EQ(sameDay.lines.size(), 2U);
  EXPECT_EQ(sameDay.lines[0]["watch"]["GameLogic.Steps"], 10);
  EXPECT_EQ(sameDay.lines[0]["watch"]["GameLogic.distanceWalked"], 7.5);
  EXPECT_EQ(sameDay.lines[1]["watch"]["StepCounter.StepsText.text"], "10");
  EXPECT_EQ(LogCount(sameDay, "Loaded steps from your last adventure."), 1);

  const SimResult nextDay = run("20261224");
  ASSERT_EQ(nextDay.exitCode, 0) << nextDay.err;
  EXPECT_EQ(nextDay.lines[0]["watch"]["GameLogic.Steps"], 0);
  EXPECT_EQ(nextDay.lines[0]["watch"]["GameLogic.distanceWalked"], 0);
  EXPECT_EQ(LogCount(nextDay, "New day, new steps! Counter reset."), 1);
}

TEST(PedometerSim, ARunPastMidnightClosesTheDayAndCountsOnInTheNewOne) {
  const std::string prefs = (std::filesystem::path(wp::testing::MakeTempDir()) / "p.json").string();
  // Four rounds make 8 steps on 23 December, then the date changes in mid-run for 3600 frames, and
  // one more round makes 2 steps on the 24th.
  std::string script;
  for (int i = 0; i < 4; ++i) {
    script += "{\"accel\": [0, 0, 0.5], \"frames\": 1}\n{\"accel\": [0, 0, -1], \"frames\": 1}\n";
  }
  script += "{\"today\": \"20261224\", \"frames\": 3600}\n";
  script += "{\"accel\": [0, 0, 0.5], \"frames\": 1}\n{\"accel\": [0, 0, -1], \"frames\": 1}\n";
  const SimResult run = RunWanderpet(
      WithChangeRule({"sim", "--prefs", prefs, "--today", "20261223", "--script",
                      WriteTempFile("midnight.jsonl", script), "--watch", "GameLogic.Steps"}));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(LogCount(run, "New day, new steps! Counter reset."), 1);
  EXPECT_EQ(run.lines.back()["watch"]["GameLogic.Steps"], 2);

  // The next launch, on the new day, goes on from the steps after midnight.
  const SimResult next =
      RunWanderpet({"sim", "--prefs", prefs, "--today", "20261224", "--watch", "GameLogic.Steps"});
  ASSERT_EQ(next.exitCode, 0) << next.err;
  EXPECT_EQ(next.lines[0]["watch"]["GameLogic.Steps"], 2);
  std::ifstream stored(prefs);
  // The whole file is searched as raw text, so the closed day is found as day:count whichever key
  // holds it: 8 steps, without the 2 made after midnight.
  const std::string text((std::istreambuf_iterator<char>(stored)),
                         std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("20261223:8"), std::string::npos) << text;
}

struct Reading {
  double t;
  float x, y, z;
};

// Expects a header line and then rows of time, x, y and z. A file that does not open gives an
// empty list, and callers that take back() rely on at least one row.
std::vector<Reading> ReadTrace(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);  // the header
  std::vector<Reading> readings;
  while (std::getline(in, line)) {
    std::replace(line.begin(), line.end(), ',', ' ');
    std::istringstream fields(line);
    Reading r{};
    double x = 0, y = 0, z = 0;
    fields >> r.t >> x >> y >> z;
    r.x = static_cast<float>(x);
    r.y = static_cast<float>(y);
    r.z = static_cast<float>(z);
    readings.push_back(r);
  }
  return readings;
}

TEST(PedometerSim, ARecordedWalkCountsWhatTheChangeRuleGives) {
  const std::filesystem::path trace = kSource / "tests/data/walk-front-pocket.csv";
  const std::vector<Reading> readings = ReadTrace(trace);
  ASSERT_GT(readings.size(), 1000U);
  const float threshold =
      nlohmann::json::parse(std::ifstream(kSource / "Assets/Settings/StepCounterConfig.json"))
          .at("threshold")
          .get<float>();

  // Each frame takes the last reading at or before its time (the sum of the frame times), and
  // a step is a change from the previous frame's reading longer than the threshold.
  const double dt = 1.0 / 60.0;
  // The cut to a whole number can stop short of the last reading, so 30 frames are added: a trace
  // ending at 10.01 s runs 600 + 30 = 630. Once reached, the last reading repeats and adds no
  // step.
  const int frames = static_cast<int>(readings.back().t / dt) + 30;
  std::size_t at = 0;
  // The index moves forward and is not reset, so the times asked for must not go down; past the
  // end the last reading is returned again.
  auto readingAt = [&](double time) {
    while (at + 1 < readings.size() && readings[at + 1].t <= time) ++at;
    return readings[at];
  };
  Reading prev = readingAt(0);
  int expected = 0;
  double time = 0;
  for (int frame = 0; frame < frames; ++frame) {
    // Summed frame by frame and not computed as frame * dt: the two can round differently, and at
    // the edge of a reading's time that would pick another one.
    time += dt;
    const Reading now = readingAt(time);
    const float dx = now.x - prev.x, dy = now.y - prev.y, dz = now.z - prev.z;
    if (std::sqrt(dx * dx + dy * dy + dz * dz) > threshold) ++expected;
    prev = now;
  }
  // Guards against an empty agreement, where a trace without movement would give 0 on both sides.
  ASSERT_GT(expected, 300);

  const SimResult r =
      RunWanderpet(WithChangeRule({"sim", "--accel-trace", trace.string(), "--frames",
                                   std::to_string(frames), "--watch", "GameLogic.Steps"}));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.lines.back()["watch"]["GameLogic.Steps"], expected);
  EXPECT_EQ(LogCount(r, "Step detected! Count: " + std::to_string(expected)), 1);
}

struct RecordedWalk {
  const char* file;  // under tests/data
  int trueSteps;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RecordedWalk; it makes a failure show the file name and not the raw bytes of the struct.
void PrintTo(const RecordedWalk& w, std::ostream* os) {
  *os << w.file;
}

class ShippedSettings : public ::testing::TestWithParam<RecordedWalk> {};

// The game as shipped, with no --set: its settings choose the walking detector, which counts a
// real walk within 3 % wherever the phone is carried.
TEST_P(ShippedSettings, CountARecordedWalkWithinThreePercent) {
  const RecordedWalk& w = GetParam();
  const std::filesystem::path trace = kSource / "tests/data" / w.file;
  const int frames = static_cast<int>(ReadTrace(trace).back().t * 60) + 60;
  const SimResult r = RunWanderpet({"sim", "--accel-trace", trace.string(), "--frames",
                                    std::to_string(frames), "--watch", "GameLogic.Steps"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const int steps = r.lines.back()["watch"]["GameLogic.Steps"].get<int>();
  // 3 % of 343 steps is 10.29 and of 195 is 5.85, so the count may be off by 10 and by 5.
  EXPECT_LE(std::abs(steps - w.trueSteps), 0.03 * w.trueSteps) << steps << " counted";
}

INSTANTIATE_TEST_SUITE_P(PedometerSim, ShippedSettings,
                         ::testing::Values(RecordedWalk{"walk-front-pocket.csv", 343},
                                           RecordedWalk{"walk-pixel-inhand-carpet-1.csv", 195}));

// One reading no phone can give, early in the walk, once stopped the count for good.
TEST(PedometerSim, AnAbsurdReadingIsDroppedWithOneWarningAndTheWalkCountsOn) {
  const std::filesystem::path source = kSource / "tests/data/walk-front-pocket.csv";
  const int frames = static_cast<int>(ReadTrace(source).back().t * 60) + 60;
  const std::vector<std::string> walk = {"--frames", std::to_string(frames), "--watch",
                                         "GameLogic.Steps"};
  std::vector<std::string> plain = {"sim", "--accel-trace", source.string()};
  plain.insert(plain.end(), walk.begin(), walk.end());
  // The reference is a run on the undamaged trace, not the true step count, so the comparison
  // shows just the effect of the bad lines.
  const int expected = RunWanderpet(plain).lines.back()["watch"]["GameLogic.Steps"].get<int>();
  // 1e20 fits a float but its square does not, 1e308 fits a double but not a float, and -150 is an
  // ordinary number that must be dropped too.
  for (const char* bad : {"1e20", "1e308", "-150"}) {
    SCOPED_TRACE(bad);
    std::ifstream in(source);
    std::ostringstream text;
    std::string line;
    // n starts at 0 with the header, so n == 500 is the 501st line of the file, the number the
    // warning must name.
    for (int n = 0; std::getline(in, line); ++n) {
      // Line 500 is a few seconds in; the time stays in order.
      if (n == 500 || n == 900) line = line.substr(0, line.find(',')) + "," + bad + ",0,0";
      text << line << '\n';
    }
    const std::string trace = wp::testing::WriteTempFile("walk.csv", text.str());
    std::vector<std::string> args = {"sim", "--accel-trace", trace};
    args.insert(args.end(), walk.begin(), walk.end());
    const SimResult r = RunWanderpet(args);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // A margin of 2 leaves room for one step lost or gained at each of the two replaced lines.
    EXPECT_NEAR(r.lines.back()["watch"]["GameLogic.Steps"].get<int>(), expected, 2);
    // Told once, naming the first line dropped.
    const std::string told = trace + ":501: ";
    const auto first = r.out.find(told);
    EXPECT_NE(first, std::string::npos) << r.out.substr(0, 2000);
    EXPECT_EQ(r.out.find(told, first + 1), std::string::npos);
  }
}

}  // namespace
