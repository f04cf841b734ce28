#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include <glm/geometric.hpp>

#include "Assets/Scripts/PeakStepDetector.h"
#include "Assets/Scripts/StepCounterConfig.h"
#include "bench/BenchScene.h"
#include "engine/core/Input.h"
#include "engine/platform/headless/TraceAccelerometer.h"

namespace {

/// The recorded pocket walk's magnitudes, read once.
const std::vector<float>& WalkMagnitudes() {
  static const std::vector<float> magnitudes = [] {
    const wp::TraceAccelerometer trace = wp::TraceAccelerometer::Load(wp::bench::WalkTrace());
    wp::Input all;
    trace.AddReadings(-1, trace.duration(), all);
    std::vector<float> m;
    for (const wp::AccelReading& r : all.accelerationReadings()) m.push_back(glm::length(r.a));
    return m;
  }();
  return magnitudes;
}

// A whole walk of Arg readings (the recorded walk over and over, 100 a second) through a fresh
// walking detector: the time per reading is the same for a short walk and a long one, since
// the detector keeps a fixed state and looks back at nothing.
void BM_PeakStepDetectorWalk(benchmark::State& state) {
  const game::StepCounterConfig config;
  const std::vector<float>& walk = WalkMagnitudes();
  const auto readings = static_cast<std::int64_t>(state.range(0));
  int steps = 0;
  for ([[maybe_unused]] auto _ : state) {
    game::PeakStepDetector detector;
    for (std::int64_t i = 0; i < readings; ++i) {
      const float magnitude = walk[static_cast<std::size_t>(i) % walk.size()];
      steps += detector.Add(static_cast<double>(i) / 100.0, magnitude, config);
    }
    benchmark::DoNotOptimize(steps);
  }
  state.SetItemsProcessed(state.iterations() * readings);
  state.counters["steps"] =
      benchmark::Counter(static_cast<double>(steps) / static_cast<double>(state.iterations()));
}
// Ten seconds of readings and about three hours.
BENCHMARK(BM_PeakStepDetectorWalk)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

}  // namespace
