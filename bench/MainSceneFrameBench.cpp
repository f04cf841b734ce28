#include <benchmark/benchmark.h>

#include "Assets/Scripts/GameLogic.h"
#include "Assets/Scripts/ScreenState.h"
#include "bench/BenchScene.h"

namespace {

using namespace game::ScreenState;

// One steady logic frame of the whole main scene on screen state range(0), standing still.
void BM_MainSceneFrame(benchmark::State& state) {
  const auto session = wp::bench::StartMainScene(false, static_cast<int>(state.range(0)), false);
  wp::Runtime& rt = session->runtime();
  for ([[maybe_unused]] auto _ : state) {
    rt.Step(1.0 / 60.0);
    session->log().Clear();
  }
}
BENCHMARK(BM_MainSceneFrame)->DenseRange(kHome, kCredits);

// The same while walking (the recorded walk, looped), on the home screen and in the AR view.
void BM_MainSceneFrameWalking(benchmark::State& state) {
  const bool ar = state.range(0) == kAR;
  const auto session = wp::bench::StartMainScene(true, static_cast<int>(state.range(0)), ar);
  wp::Runtime& rt = session->runtime();
  for ([[maybe_unused]] auto _ : state) {
    rt.Step(1.0 / 60.0);
    session->log().Clear();
  }
}
BENCHMARK(BM_MainSceneFrameWalking)->Arg(kHome)->Arg(kSteps)->Arg(kAR);

// The AR view with its camera feed and trash spawning.
void BM_MainSceneFrameArView(benchmark::State& state) {
  const auto session = wp::bench::StartMainScene(false, kAR, true);
  wp::Runtime& rt = session->runtime();
  for ([[maybe_unused]] auto _ : state) {
    rt.Step(1.0 / 60.0);
    session->log().Clear();
  }
}
BENCHMARK(BM_MainSceneFrameArView);

// The worst frame: the one after a screen change, which starts the fade of every screen's
// objects. Each iteration changes between the steps and the AR screen and runs that frame.
void BM_ScreenChangeFrame(benchmark::State& state) {
  const auto session = wp::bench::StartMainScene(false, kSteps, false);
  wp::Runtime& rt = session->runtime();
  const wp::Ref<game::GameLogic> logic = rt.FindComponent<game::GameLogic>();
  for ([[maybe_unused]] auto _ : state) {
    logic->gameState = logic->gameState == kSteps ? kAR : kSteps;
    rt.Step(1.0 / 60.0);
    session->log().Clear();
  }
}
BENCHMARK(BM_ScreenChangeFrame);

}  // namespace
