#include <benchmark/benchmark.h>

#include "Assets/Scripts/GameLogic.h"
#include "bench/BenchScene.h"

namespace {

// One steady logic frame of the whole main scene in screen state range(0), standing still.
void BM_MainSceneFrame(benchmark::State& state) {
  const auto session = wp::bench::StartMainScene(false, static_cast<int>(state.range(0)), false);
  wp::Runtime& rt = session->runtime();
  for (auto _ : state) {
    rt.Step(1.0 / 60.0);
    session->log().Clear();
  }
}
BENCHMARK(BM_MainSceneFrame)->DenseRange(0, 7);

// The same while walking (the recorded walk, looped), on the home screen and in the AR view.
void BM_MainSceneFrameWalking(benchmark::State& state) {
  const bool ar = state.range(0) == 2;
  const auto session = wp::bench::StartMainScene(true, static_cast<int>(state.range(0)), ar);
  wp::Runtime& rt = session->runtime();
  for (auto _ : state) {
    rt.Step(1.0 / 60.0);
    session->log().Clear();
  }
}
BENCHMARK(BM_MainSceneFrameWalking)->Arg(0)->Arg(1)->Arg(2);

// The AR view with its camera feed and trash spawning.
void BM_MainSceneFrameArView(benchmark::State& state) {
  const auto session = wp::bench::StartMainScene(false, 2, true);
  wp::Runtime& rt = session->runtime();
  for (auto _ : state) {
    rt.Step(1.0 / 60.0);
    session->log().Clear();
  }
}
BENCHMARK(BM_MainSceneFrameArView);

// The worst frame: the one after a screen change, which starts the fade of every screen's
// objects. Each iteration changes between the steps and the AR screen and runs that frame.
void BM_ScreenChangeFrame(benchmark::State& state) {
  const auto session = wp::bench::StartMainScene(false, 1, false);
  wp::Runtime& rt = session->runtime();
  const wp::Ref<game::GameLogic> logic = rt.FindComponent<game::GameLogic>();
  for (auto _ : state) {
    logic->gameState = logic->gameState == 1 ? 2 : 1;
    rt.Step(1.0 / 60.0);
    session->log().Clear();
  }
}
BENCHMARK(BM_ScreenChangeFrame);

}  // namespace
