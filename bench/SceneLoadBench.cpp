#include <benchmark/benchmark.h>

#include "app/GameSession.h"
#include "app/Paths.h"

namespace {

// Reading the main scene file into a fresh runtime, without the services' start-up.
void BM_MainSceneLoad(benchmark::State& state) {
  wp::app::SessionOptions options;
  options.assetsRoot = wp::app::AssetsRoot();
  options.scene = wp::app::MainScene();
  options.today = "20261223";
  for ([[maybe_unused]] auto _ : state) {
    state.PauseTiming();
    auto session = std::make_unique<wp::app::GameSession>(options);
    state.ResumeTiming();
    session->LoadScene();
    state.PauseTiming();
    session.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MainSceneLoad)->Unit(benchmark::kMillisecond);

}  // namespace
