#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <streambuf>
#include <string>
#include <thread>
#include <vector>

#include "Assets/Scripts/AR_Camera.h"
#include "Assets/Scripts/GameLogic.h"
#include "Assets/Scripts/ScreenState.h"
#include "app/GameSession.h"
#include "app/SimPrinter.h"
#include "app/ValuePath.h"
#include "tests/alloc/AllocationCounter.h"
#include "tests/support/MainSceneOptions.h"

namespace {

using wp::testing::AllocationCounter;

/// Output that goes nowhere and keeps nothing, so that only the printer's own work counts.
class Discard : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
  std::streamsize xsputn(const char* /*s*/, std::streamsize n) override { return n; }
};

struct State {
  int gameState;
  bool walking;
  bool arView;
};

std::string NameOf(const State& state) {
  return "screen" + std::to_string(state.gameState) + (state.arView ? "ArView" : "") +
         (state.walking ? "Walking" : "Standing");
}

/// Every screen standing and walking, and the AR view on its screen.
std::vector<State> AllStates() {
  std::vector<State> states;
  for (const bool walking : {false, true}) {
    for (int screen = game::ScreenState::kHome; screen <= game::ScreenState::kCredits; ++screen) {
      states.push_back(State{screen, walking, false});
    }
    states.push_back(State{game::ScreenState::kAR, walking, true});
  }
  return states;
}

class SteadyFrame : public ::testing::TestWithParam<State> {};

// Past the first frames (the start, the first fades), every frame is steady: a frame that logs
// nothing allocates nothing, and one that logs pays for its lines' texts only. A frame that
// makes objects (the AR view spawns trash) pays for those objects alone, which the count of
// objects shows.
TEST_P(SteadyFrame, AllocatesNothingButItsLogLines) {
  const State state = GetParam();
  wp::app::SessionOptions options = wp::testing::MainSceneOptions();
  if (state.walking) {
    options.accelTrace =
        std::filesystem::path(WANDERPET_SOURCE_DIR) / "tests/data/walk-front-pocket.csv";
  }
  wp::app::GameSession session(options);
  session.LoadScene();
  wp::Runtime& rt = session.runtime();
  const wp::Ref<game::GameLogic> logic = rt.FindComponent<game::GameLogic>();
  logic->gameState = state.gameState;
  logic->arToggle = state.arView;
  // The camera view shows as its start button would show it; the camera runs only then.
  rt.scene().FindObject("MainCamera/ARView")->SetActive(state.arView);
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
  // The camera's first image sizes its texture, once; it comes in its own time.
  const wp::Ref<game::AR_Camera> camera = rt.FindComponent<game::AR_Camera>();
  for (int i = 0; i < 500 && state.arView && camera->feed()->texture()->serial == 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    rt.Step(1.0 / 60.0);
    printer.Print(rt, session.log());
  }
  ASSERT_EQ(camera->feed()->texture()->serial > 0, state.arView) << "the camera image";
  session.log().Clear();  // the camera's start

  int loggingFrames = 0;
  int makingFrames = 0;
  for (int i = 0; i < 300; ++i) {
    const std::size_t objects = rt.scene().objectCount();
    AllocationCounter::Start();
    rt.Step(1.0 / 60.0);
    const auto stepped = static_cast<std::size_t>(AllocationCounter::Stop());
    const auto lines = session.log().entries().size();
    const bool made = rt.scene().objectCount() > objects;
    AllocationCounter::Start();
    printer.Print(rt, session.log());
    const long printed = AllocationCounter::Stop();
    loggingFrames += lines > 0 ? 1 : 0;
    makingFrames += made ? 1 : 0;
    if (!made) {
      EXPECT_LE(stepped, lines) << "frame " << rt.frameCount();
    }
    EXPECT_EQ(printed, 0) << "frame " << rt.frameCount();
  }
  // A walk logs its steps; the other states must really be steady, and only the AR view
  // makes objects.
  if (state.walking) {
    EXPECT_GT(loggingFrames, 0);
  } else {
    EXPECT_EQ(loggingFrames, 0);
  }
  EXPECT_EQ(makingFrames > 0, state.arView);
}

INSTANTIATE_TEST_SUITE_P(MainScene, SteadyFrame, ::testing::ValuesIn(AllStates()),
                         [](const ::testing::TestParamInfo<State>& param) {
                           return NameOf(param.param);
                         });

}  // namespace
