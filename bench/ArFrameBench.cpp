#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

#include "app/Paths.h"
#include "app/ScreenTour.h"
#include "engine/platform/sdl/OffscreenFrame.h"

namespace {

// The AR screen with the camera view on, drawn 1080 × 1920 through SDL's software renderer
// frame after frame as the game runs: trash comes, fades and goes, the camera pattern moves.
// Each drawn frame is timed alone, so its median and 95th percentile show what a player on a
// 120 Hz phone (8.3 ms a frame) would meet, the slow frames included.
void BM_ArDrawnFrame(benchmark::State& state) {
  const auto session = wp::app::ScreenTour::Visit(wp::app::ScreenTour::Find("ar"));
  wp::Runtime& rt = session->runtime();
  wp::sdl::OffscreenFrame frame(1080, 1920, wp::app::AssetsRoot());
  frame.Draw(rt);
  std::vector<double> frames;
  frames.reserve(4096);
  for ([[maybe_unused]] auto _ : state) {
    rt.Step(1.0 / 60.0);
    session->log().Clear();
    const auto start = std::chrono::steady_clock::now();
    frame.Draw(rt);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(took.count());
    frames.push_back(took.count() * 1e3);
  }
  std::sort(frames.begin(), frames.end());
  const auto at = [&](double share) {
    return frames[std::min(frames.size() - 1,
                           static_cast<std::size_t>(share * static_cast<double>(frames.size())))];
  };
  state.counters["median_ms"] = at(0.5);
  state.counters["p95_ms"] = at(0.95);
}

// Ten seconds of frames: ten pieces of trash come and go.
BENCHMARK(BM_ArDrawnFrame)->Iterations(600)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
