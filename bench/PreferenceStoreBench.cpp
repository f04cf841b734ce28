#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/PreferenceStore.h"

namespace {

// The daily step count is set once a frame on a key that already holds an integer.
void BM_SetIntExistingKey(benchmark::State& state) {
  wp::PreferenceStore store;
  for (int i = 0; i < 20; ++i) store.SetInt("Key_" + std::to_string(i), i);
  store.SetInt("DailySteps", 0);
  int steps = 0;
  for ([[maybe_unused]] auto _ : state) {
    store.SetInt("DailySteps", ++steps);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_SetIntExistingKey);

}  // namespace
