#include <benchmark/benchmark.h>

#include <ostream>
#include <sstream>
#include <streambuf>

#include "Assets/Scripts/ScreenState.h"
#include "app/Paths.h"
#include "app/SimPrinter.h"
#include "app/Simulator.h"
#include "app/ValuePath.h"
#include "bench/BenchScene.h"

namespace {

/// Output that goes nowhere, as to /dev/null.
class Discard : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
  std::streamsize xsputn(const char* /*s*/, std::streamsize n) override { return n; }
};

// An hour of play at 60 frames a second through the simulator: walking the recorded walk,
// one PATH watched, every line printed.
void BM_SimulatedHour(benchmark::State& state) {
  wp::app::SimOptions options;
  options.session.assetsRoot = wp::app::AssetsRoot();
  options.session.scene = wp::app::MainScene();
  options.session.today = "20261223";
  options.session.accelTrace = wp::bench::WalkTrace();
  options.frames = 216000;
  options.watches = {"GameLogic.orange"};
  Discard nowhere;
  std::ostream out(&nowhere);
  std::istringstream in;
  std::ostringstream err;
  for ([[maybe_unused]] auto _ : state) {
    if (wp::app::RunSim(options, in, out, err) != 0) state.SkipWithError(err.str().c_str());
  }
}
BENCHMARK(BM_SimulatedHour)->Unit(benchmark::kMillisecond)->Iterations(3);

// The simulator's printing of one frame's line with one watched PATH, the frame loop apart.
void BM_SimPrintedLine(benchmark::State& state) {
  const auto session = wp::bench::StartMainScene(false, game::ScreenState::kHome, false);
  wp::Runtime& rt = session->runtime();
  Discard nowhere;
  std::ostream out(&nowhere);
  wp::app::SimPrinter printer(out);
  const auto path = wp::app::ValuePath::Parse("GameLogic.orange", rt.classes());
  printer.Watch(path, rt);
  for ([[maybe_unused]] auto _ : state) printer.Print(rt, session->log());
}
BENCHMARK(BM_SimPrintedLine);

}  // namespace
