#include <benchmark/benchmark.h>

#include <cmath>

#include "Assets/Scripts/PeakStepDetector.h"
#include "Assets/Scripts/StepCounterConfig.h"

namespace {

// One reading through the walking detector: a walk of two steps a second at 100 readings a
// second, so that peaks, troughs and steps all happen.
void BM_PeakStepDetectorReading(benchmark::State& state) {
  const game::StepCounterConfig config;
  game::PeakStepDetector detector;
  long i = 0;
  int steps = 0;
  for ([[maybe_unused]] auto _ : state) {
    const double t = static_cast<double>(i++) / 100.0;
    const auto magnitude = static_cast<float>(1.0 + 0.3 * std::sin(2 * 3.14159265 * 2 * t));
    steps += detector.Add(t, magnitude, config);
    benchmark::DoNotOptimize(steps);
  }
  state.counters["steps"] = steps;
}
BENCHMARK(BM_PeakStepDetectorReading);

}  // namespace
