#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <streambuf>
#include <string>

#include "Assets/Scripts/GameLogic.h"
#include "app/GameSession.h"
#include "app/Paths.h"
#include "app/SimPrinter.h"
#include "app/ValuePath.h"
#include "tests/alloc/CountingAllocator.h"

namespace {

using wp::testing::AllocationCount;

/// Output that goes nowhere and keeps nothing, so that only the printer's own work counts.
class Discard : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
  std::streamsize xsputn(const char* /*s*/, std::streamsize n) override { return n; }
};

struct State {
  const char* name;
  bool walking;
  bool arView;
};

class SteadyFrame : public ::testing::TestWithParam<State> {};

// Past the first frames (the start, the first spawns and fades), every frame is steady: a
// frame that logs nothing allocates nothing, and one that logs pays for its lines' texts only.
TEST_P(SteadyFrame, AllocatesNothingButItsLogLines) {
  const State state = GetParam();
  wp::app::SessionOptions options;
  options.assetsRoot = wp::app::AssetsRoot();
  options.scene = wp::app::MainScene();
  options.today = "20261223";
  if (state.walking) {
    options.accelTrace =
        std::filesystem::path(WANDERPET_SOURCE_DIR) / "tests/data/walk-front-pocket.csv";
  }
  wp::app::GameSession session(options);
  session.LoadScene();
  wp::Runtime& rt = session.runtime();
  if (state.arView) {
    const wp::Ref<game::GameLogic> logic = rt.FindComponent<game::GameLogic>();
    logic->gameState = 2;
    logic->arToggle = true;
  }
  rt.StartPhase();

  Discard nowhere;
  std::ostream out(&nowhere);
  wp::app::SimPrinter printer(out);
  const auto watch = wp::app::ValuePath::Parse("GameLogic.orange", rt.classes());
  printer.Watch(watch, rt);
  for (int i = 0; i < 600; ++i) {
    rt.Step(1.0 / 60.0);
    printer.Print(rt, session.log());
  }

  int loggingFrames = 0;
  for (int i = 0; i < 300; ++i) {
    const std::uint64_t before = AllocationCount();
    rt.Step(1.0 / 60.0);
    const auto lines = session.log().entries().size();
    const std::uint64_t stepped = AllocationCount();
    printer.Print(rt, session.log());
    const std::uint64_t printed = AllocationCount();
    loggingFrames += lines > 0 ? 1 : 0;
    EXPECT_LE(stepped - before, lines) << state.name << ", frame " << rt.frameCount();
    EXPECT_EQ(printed - stepped, 0U) << state.name << ", frame " << rt.frameCount();
  }
  // A walk logs its steps; the other states must really be steady.
  if (state.walking) {
    EXPECT_GT(loggingFrames, 0) << state.name;
  } else {
    EXPECT_EQ(loggingFrames, 0) << state.name;
  }
}

INSTANTIATE_TEST_SUITE_P(MainScene, SteadyFrame,
                         ::testing::Values(State{"standing", false, false},
                                           State{"walking", true, false},
                                           State{"AR view", false, true},
                                           State{"AR view, walking", true, true}),
                         [](const ::testing::TestParamInfo<State>& param) {
                           std::string name;
                           for (const char c : std::string(param.param.name)) {
                             if (std::isalnum(static_cast<unsigned char>(c)) != 0) name += c;
                           }
                           return name;
                         });

}  // namespace
