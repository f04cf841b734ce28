#include <benchmark/benchmark.h>

#include <cstdint>

#include "app/Paths.h"
#include "app/ScreenTour.h"
#include "engine/platform/sdl/OffscreenFrame.h"

namespace {

// One drawn 1080 × 1920 frame of a screen through SDL's software renderer, after a frame has
// been drawn once so that every picture and text is made. The game's own frame step runs
// between draws, untimed, so the AR screen's camera brings a new image to upload each time.
// Each frame is painted whole, as when all of the screen changes: one that looks as the last
// would only be copied from it.
void BM_DrawFrame(benchmark::State& state, const std::string& screen) {
  const auto session = wp::app::ScreenTour::Visit(wp::app::ScreenTour::Find(screen));
  wp::Runtime& rt = session->runtime();
  wp::sdl::OffscreenFrame frame(1080, 1920, wp::app::AssetsRoot());
  frame.Draw(rt);
  const auto pictures = frame.drawer().madePictures();
  const auto texts = frame.drawer().madeTexts();
  for ([[maybe_unused]] auto _ : state) {
    state.PauseTiming();
    rt.Step(1.0 / 60.0);
    session->log().Take();
    frame.drawer().Forget();
    state.ResumeTiming();
    frame.Draw(rt);
  }
  // Steady frames should make none: a count here shows art or text made again every frame.
  state.counters["pictures"] =
      benchmark::Counter(static_cast<double>(frame.drawer().madePictures() - pictures),
                         benchmark::Counter::kAvgIterations);
  state.counters["texts"] = benchmark::Counter(
      static_cast<double>(frame.drawer().madeTexts() - texts), benchmark::Counter::kAvgIterations);
}

// What a screen at rest costs a frame besides its frame step: finding that it looks as the
// frame painted before, so that nothing is drawn. A frame that does look different is painted,
// untimed, and counted.
void BM_StillFrame(benchmark::State& state, const std::string& screen) {
  const auto session = wp::app::ScreenTour::Visit(wp::app::ScreenTour::Find(screen));
  wp::Runtime& rt = session->runtime();
  wp::sdl::OffscreenFrame frame(1080, 1920, wp::app::AssetsRoot());
  wp::sdl::FrameDrawer& drawer = frame.drawer();
  frame.Draw(rt);
  std::int64_t painted = 0;
  for (auto _ : state) {
    state.PauseTiming();
    rt.Step(1.0 / 60.0);
    session->log().Take();
    state.ResumeTiming();
    if (drawer.Prepare(rt)) {
      state.PauseTiming();
      drawer.Paint();
      ++painted;
      state.ResumeTiming();
    }
  }
  state.counters["painted"] =
      benchmark::Counter(static_cast<double>(painted), benchmark::Counter::kAvgIterations);
}

void RegisterAll() {
  for (const auto& screen : wp::app::ScreenTour::Screens()) {
    benchmark::RegisterBenchmark(("BM_DrawFrame/" + screen.name).c_str(), BM_DrawFrame, screen.name)
        ->Unit(benchmark::kMillisecond);
  }
  for (const auto& screen : wp::app::ScreenTour::Screens()) {
    // Ten seconds of frames: a screen that moves paints most of them.
    benchmark::RegisterBenchmark(("BM_StillFrame/" + screen.name).c_str(), BM_StillFrame,
                                 screen.name)
        ->Iterations(600)
        ->Unit(benchmark::kMicrosecond);
  }
}

const int kRegistered = (RegisterAll(), 0);

}  // namespace
