/*
 * Times the stages of starting the game apart from one another, so that a slow start can be traced
 * to one of them. Options are built before each timed loop, and a benchmark that needs a loaded
 * scene prepares its session outside the measured time.
 */
#include <benchmark/benchmark.h>

#include "app/GameSession.h"
#include "app/Paths.h"
#include "engine/platform/sdl/AssetCheck.h"
#include "engine/platform/sdl/FrameDrawer.h"
#include "engine/scene/JsonFile.h"

namespace {

// Reading the main scene file into a fresh runtime, without the services' start-up.
void BM_MainSceneLoad(benchmark::State& state) {
  wp::app::SessionOptions options;
  options.assetsRoot = wp::app::AssetsRoot();
  options.scene = wp::app::MainScene();
  options.today = "20261223";
  for ([[maybe_unused]] auto _ : state) {
    state.PauseTiming();
    // Each iteration needs its own session, since a load must not meet the objects of the one
    // before; building it is not timed.
    auto session = std::make_unique<wp::app::GameSession>(options);
    state.ResumeTiming();
    session->LoadScene();
    state.PauseTiming();
    // Destroyed while the clock is stopped; left to the end of the scope, the teardown would count
    // as loading.
    session.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MainSceneLoad)->Unit(benchmark::kMillisecond);

// The boot's other stages before the window, each alone: the session's services, the scene
// file's JSON alone, and every picture of the scene tried.
void BM_SessionStart(benchmark::State& state) {
  wp::app::SessionOptions options;
  options.assetsRoot = wp::app::AssetsRoot();
  options.scene = wp::app::MainScene();
  for ([[maybe_unused]] auto _ : state) {
    // The temporary session dies at the end of this statement, so its destruction is part of the
    // figure.
    benchmark::DoNotOptimize(std::make_unique<wp::app::GameSession>(options));
  }
}
BENCHMARK(BM_SessionStart)->Unit(benchmark::kMillisecond);

void BM_MainSceneJson(benchmark::State& state) {
  for ([[maybe_unused]] auto _ : state) {
    benchmark::DoNotOptimize(wp::ReadJsonFile(wp::app::MainScene()));
  }
}
BENCHMARK(BM_MainSceneJson)->Unit(benchmark::kMillisecond);

void BM_MainScenePictureCheck(benchmark::State& state) {
  wp::app::SessionOptions options;
  options.assetsRoot = wp::app::AssetsRoot();
  options.scene = wp::app::MainScene();
  options.today = "20261223";
  wp::app::GameSession session(options);
  // Loaded once and never stepped, so every iteration checks the same scene and only the check is
  // timed.
  session.LoadScene();
  wp::Runtime& rt = session.runtime();
  for ([[maybe_unused]] auto _ : state) {
    benchmark::DoNotOptimize(wp::sdl::AssetCheck::Faults(
        rt.scene(), session.assets().root(), wp::sdl::FrameDrawer::kDefaultFont, rt.log()));
  }
}
BENCHMARK(BM_MainScenePictureCheck)->Unit(benchmark::kMillisecond);

}  // namespace
