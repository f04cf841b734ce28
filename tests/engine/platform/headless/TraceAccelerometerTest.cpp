/*
 * Tests accelerometer readings recorded as CSV, from the loader up to the game's input. A loaded
 * trace is first asked for its reading at given times. It is then handed to a Runtime, where a
 * probe's update callback collects what the input offers in each stepped frame, and another test
 * does the same with no trace. Malformed files go to the loader directly, and one goes through the
 * sim command.
 */
#include "engine/platform/headless/TraceAccelerometer.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "engine/core/Runtime.h"
#include "tests/engine/core/Probe.h"
#include "tests/support/SimRunner.h"

namespace wp {
namespace {

using wp::testing::WriteTempFile;

TEST(TraceAccelerometer, EachTimeTakesTheLastReadingAtOrBeforeIt) {
  // The text mixes CRLF line ends, a blank line, an exponent and a plus sign, and all of them have
  // to load.
  const TraceAccelerometer trace = TraceAccelerometer::Load(
      WriteTempFile("t.csv", "t,x,y,z\r\n0.5,1,2,3\r\n\r\n1.0,-1e-1,+0.25,4\r\n1.0,5,6,7\r\n"));
  // The header and the blank line add nothing, and both rows at 1.0 are kept.
  ASSERT_EQ(trace.size(), 3U);
  EXPECT_EQ(trace.ReadingAt(0), Vec3(1, 2, 3));  // before the first reading: the first
  EXPECT_EQ(trace.ReadingAt(0.5), Vec3(1, 2, 3));
  EXPECT_EQ(trace.ReadingAt(0.999), Vec3(1, 2, 3));
  EXPECT_EQ(trace.ReadingAt(1.0), Vec3(5, 6, 7));  // of two at the same time, the later
  EXPECT_EQ(trace.ReadingAt(60), Vec3(5, 6, 7));
}

TEST(TraceAccelerometer, EachFrameGetsEveryReadingSinceThePreviousOneOnce) {
  // Readings every 10 ms from 3 ms on, frames every 25 ms: three or two readings a frame, none
  // twice, none lost.
  std::string csv = "t,x,y,z\n";
  for (int i = 0; i < 20; ++i) {
    // The z value is the reading's index, so a lost, repeated or reordered reading shows in the
    // collected list.
    csv += std::to_string(0.003 + i * 0.01) + ",0,0," + std::to_string(i) + "\n";
  }
  Runtime rt;
  rt.SetAccelerometer(
      std::make_unique<TraceAccelerometer>(TraceAccelerometer::Load(WriteTempFile("r.csv", csv))));
  std::vector<float> seen;
  std::vector<std::size_t> perFrame;
  rt.StartPhase();
  // Starting the phase hands out no readings; the first ones come with the first step.
  EXPECT_TRUE(rt.input().accelerationReadings().empty());
  auto probe = test::AddProbe(rt.CreateObject("probe"), "probe", nullptr);
  probe->onUpdate = [&](test::Probe&) {
    const auto& readings = rt.input().accelerationReadings();
    perFrame.push_back(readings.size());
    for (const AccelReading& r : readings) seen.push_back(r.a.z);
    // The newest reading is the frame's current one.
    if (!readings.empty()) {
      EXPECT_EQ(rt.input().acceleration(), readings.back().a);
    }
  };
  for (int frame = 0; frame < 10; ++frame) rt.Step(0.025);
  // The first frame ends at 25 ms and takes the readings at 3, 13 and 23 ms; the second ends at 50
  // ms and takes 33 and 43. The last reading is at 193 ms, so the eighth frame, ending at 200 ms,
  // empties the trace.
  EXPECT_EQ(perFrame, (std::vector<std::size_t>{3, 2, 3, 2, 3, 2, 3, 2, 0, 0}));
  std::vector<float> expected;
  expected.reserve(20);
  for (int i = 0; i < 20; ++i) expected.push_back(static_cast<float>(i));
  EXPECT_EQ(seen, expected);
}

TEST(TraceAccelerometer, WithoutASourceEachFrameCarriesTheCurrentReading) {
  Runtime rt;
  std::vector<AccelReading> seen;
  auto probe = test::AddProbe(rt.CreateObject("probe"), "probe", nullptr);
  probe->onUpdate = [&](test::Probe&) {
    for (const AccelReading& r : rt.input().accelerationReadings()) seen.push_back(r);
  };
  rt.StartPhase();
  rt.input().SetAcceleration({0, 1, 0});
  rt.Step(0.5);
  rt.Step(0.5);
  ASSERT_EQ(seen.size(), 2U);
  // Two steps of 0.5 add up to exactly 1.0 in binary, so the time can be compared without a
  // tolerance.
  EXPECT_EQ(seen[1].time, 1.0);
  EXPECT_EQ(seen[1].a, Vec3(0, 1, 0));
}

struct BadTrace {
  const char* name;
  const char* contents;
  const char* where;  // the file's place that the message must name
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in BadTrace's namespace.
void PrintTo(const BadTrace& c, std::ostream* os) {
  *os << c.name;
}

class BadTraces : public ::testing::TestWithParam<BadTrace> {};

TEST_P(BadTraces, AreRefusedWithTheFileAndLine) {
  const BadTrace& c = GetParam();
  const std::string file = WriteTempFile("bad.csv", c.contents);
  try {
    (void)TraceAccelerometer::Load(file);
    // FAIL returns from the test; an exception of another type is not caught here and fails the
    // test too.
    FAIL() << "loaded";
  } catch (const TraceError& e) {
    // rfind from position 0 can match only at the start, so the message must begin with the path
    // and the place.
    EXPECT_EQ(std::string(e.what()).rfind(file + c.where, 0), 0U) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    TraceAccelerometer, BadTraces,
    ::testing::Values(BadTrace{"NoHeader", "0,0,0,1\n", ":1:"},
                      BadTrace{"OtherHeader", "time,x,y,z\n0,0,0,1\n", ":1:"},
                      BadTrace{"ThreeNumbers", "t,x,y,z\n0,0,0,1\n0.1,0,0\n", ":3:"},
                      BadTrace{"FiveNumbers", "t,x,y,z\n0,0,0,1,2\n", ":2:"},
                      BadTrace{"TrailingComma", "t,x,y,z\n0,0,0,1,\n", ":2:"},
                      BadTrace{"NotANumber", "t,x,y,z\n\n0,0,zero,1\n", ":3:"},
                      BadTrace{"NaN", "t,x,y,z\n0,nan,0,1\n", ":2:"},
                      BadTrace{"TimeGoesBack", "t,x,y,z\n1,0,0,1\n0.5,0,0,1\n", ":3:"},
                      BadTrace{"NoReadings", "t,x,y,z\n", ":"}, BadTrace{"Empty", "", ":1:"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(TraceAccelerometer, SimRefusesABadTraceBeforeTheGameStarts) {
  const std::string file = WriteTempFile("bad.csv", "t,x,y,z\n0,0,0,1\n0.1,0,0\n");
  const auto r = wp::testing::RunWanderpet({"sim", "--accel-trace", file, "--frames", "1"});
  // A frame was asked for, yet no output line may appear: the refusal shows only in the exit code
  // and the error text.
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_TRUE(r.lines.empty()) << r.out;
  EXPECT_NE(r.err.find(file + ":3:"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace wp
