#include <benchmark/benchmark.h>

#include "app/GameSession.h"
#include "app/Paths.h"

namespace {

// One frame of the game's main scene, headless, after the start phase.
void BM_MainSceneFrame(benchmark::State& state) {
  wp::app::SessionOptions options;
  options.assetsRoot = wp::app::AssetsRoot();
  options.scene = wp::app::MainScene();
  options.today = "20261223";
  wp::app::GameSession session(options);
  session.LoadScene();
  wp::Runtime& rt = session.runtime();
  rt.StartPhase();
  for (auto _ : state) {
    rt.Step(1.0F / 60.0F);
    session.log().Take();
  }
}
BENCHMARK(BM_MainSceneFrame);

}  // namespace
