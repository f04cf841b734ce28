#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/Paths.h"
#include "app/ScreenTour.h"
#include "engine/platform/sdl/FrameDrawer.h"
#include "engine/platform/sdl/GameWindow.h"
#include "tools/frames/RecordedFrame.h"

// Each screen's frame as the game draws it (FrameDrawer) beside a plain SDL program drawing the
// same rectangles with the same textures (the frame's calls recorded once, RecordedFrame), on the
// window's own renderer: under Xvfb with SDL_RENDER_DRIVER=opengl, Mesa's llvmpipe
// (tools/gl-frame.sh). Both are presented and finished, frame after frame in turn, so that they
// share the machine's load; the figures are medians over the iterations.
namespace {

using Clock = std::chrono::steady_clock;

/// The window's size: a phone's 1080 × 1920, the logical screen pixel for pixel, unless
/// WANDERPET_GL_WINDOW gives another as WIDTHxHEIGHT.
SDL_Point WindowSize() {
  SDL_Point size{1080, 1920};
  const char* given = std::getenv("WANDERPET_GL_WINDOW");
  if (given != nullptr &&
      (std::sscanf(given, "%dx%d", &size.x, &size.y) != 2 || size.x <= 0 || size.y <= 0)) {
    std::fprintf(stderr, "wanderpet_gl_bench: WANDERPET_GL_WINDOW=%s is not WIDTHxHEIGHT\n", given);
    std::exit(2);
  }
  return size;
}

struct Times {
  std::vector<double> frame;   ///< ms, from the first call to the frame presented and finished
  std::vector<double> submit;  ///< µs, before SDL_RenderPresent
};

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  const auto middle = v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2);
  std::nth_element(v.begin(), middle, v.end());
  return *middle;
}

double Ms(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

/// One window for every screen, as the game has one.
std::unique_ptr<wp::sdl::GameWindow>& Window() {
  static std::unique_ptr<wp::sdl::GameWindow> window;
  return window;
}

using GlFinish = void (*)();

/// Runs `draw`, presents and waits until the GPU (llvmpipe's threads) is done with the frame.
template <typename Draw>
void TimeFrame(SDL_Renderer* renderer, GlFinish finish, Times& into, Draw draw) {
  const Clock::time_point start = Clock::now();
  draw();
  const Clock::time_point submitted = Clock::now();
  SDL_RenderPresent(renderer);
  if (finish != nullptr) finish();
  const Clock::time_point done = Clock::now();
  into.frame.push_back(Ms(done - start));
  into.submit.push_back(Ms(submitted - start) * 1000.0);
}

void BM_GlFrame(benchmark::State& state, const std::string& screen) {
  wp::sdl::GameWindow& window = *Window();
  SDL_Renderer* const renderer = window.renderer();
  const auto session = wp::app::ScreenTour::Visit(wp::app::ScreenTour::Find(screen));
  wp::Runtime& rt = session->runtime();
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  (void)rt.screen().FitTo(w, h);
  const auto finish = reinterpret_cast<GlFinish>(SDL_GL_GetProcAddress("glFinish"));

  wp::sdl::FrameDrawer drawer(renderer, wp::app::AssetsRoot());
  // Every picture and text made, then one whole frame recorded.
  for (int i = 0; i < 3; ++i) {
    drawer.Forget();
    drawer.Draw(rt);
    SDL_RenderPresent(renderer);
  }
  wp::sdl::RecordedFrame recorded;
  drawer.Record(&recorded);
  drawer.Forget();
  drawer.Draw(rt);
  drawer.Record(nullptr);
  SDL_RenderPresent(renderer);
  const std::uint64_t made = drawer.madePictures() + drawer.madeTexts();

  // The runtime is not stepped: both draw the frame recorded, the game finding it anew each
  // time and painting it whole.
  Times game;
  Times plain;
  std::vector<double> prepare;  ///< µs of the game's submit spent finding the frame
  bool gameFirst = true;
  for ([[maybe_unused]] auto _ : state) {
    const auto drawGame = [&] {
      TimeFrame(renderer, finish, game, [&] {
        const Clock::time_point start = Clock::now();
        drawer.Forget();
        (void)drawer.Prepare(rt);
        prepare.push_back(Ms(Clock::now() - start) * 1000.0);
        drawer.Paint();
      });
    };
    const auto drawPlain = [&] {
      TimeFrame(renderer, finish, plain, [&] { recorded.Replay(renderer); });
    };
    if (gameFirst) {
      drawGame();
      drawPlain();
    } else {
      drawPlain();
      drawGame();
    }
    gameFirst = !gameFirst;
    SDL_PumpEvents();
  }

  std::size_t copies = 0;
  std::size_t fills = 0;
  std::size_t geometry = 0;
  for (const auto& c : recorded.calls()) {
    if (c.target != nullptr) continue;
    using Kind = wp::sdl::RecordedFrame::Call::Kind;
    copies += c.kind == Kind::kCopy ? 1 : 0;
    fills += c.kind == Kind::kFill ? 1 : 0;
    geometry += c.kind == Kind::kGeometry ? 1 : 0;
  }
  const double gameFrame = Median(game.frame);
  const double plainFrame = Median(plain.frame);
  const double gameSubmit = Median(game.submit);
  const double plainSubmit = Median(plain.submit);
  state.counters["game_ms"] = gameFrame;
  state.counters["plain_ms"] = plainFrame;
  state.counters["frame_ratio"] = plainFrame > 0 ? gameFrame / plainFrame : 0;
  state.counters["game_submit_us"] = gameSubmit;
  state.counters["game_prepare_us"] = Median(prepare);
  state.counters["plain_submit_us"] = plainSubmit;
  state.counters["submit_ratio"] = plainSubmit > 0 ? gameSubmit / plainSubmit : 0;
  state.counters["copies"] = static_cast<double>(copies);
  state.counters["fills"] = static_cast<double>(fills);
  state.counters["geometry"] = static_cast<double>(geometry);
  // Calls on the game's own textures (a kept world, a turned quad) are not in the plain frame.
  state.counters["off_output"] = static_cast<double>(recorded.offOutput());
  // Should stay 0: a picture or text made in the timed frames is work the plain frame has not.
  state.counters["made"] = static_cast<double>(drawer.madePictures() + drawer.madeTexts() - made);
  state.SetLabel(window.rendererName() + " " + std::to_string(w) + "x" + std::to_string(h));
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  try {
    Window() = std::make_unique<wp::sdl::GameWindow>(wp::app::GameIcon(wp::app::AssetsRoot()));
  } catch (const wp::sdl::NoDisplayError& e) {
    std::fprintf(stderr, "wanderpet_gl_bench: skipped, %s (tools/gl-frame.sh runs it under Xvfb)\n",
                 e.what());
    return 0;
  }
  const SDL_Point size = WindowSize();
  SDL_SetWindowSize(Window()->window(), size.x, size.y);
  SDL_PumpEvents();
  // No wait for a display's refresh: the frames are timed, not paced.
  SDL_RenderSetVSync(Window()->renderer(), 0);
  for (const auto& screen : wp::app::ScreenTour::Screens()) {
    benchmark::RegisterBenchmark(("BM_GlFrame/" + screen.name).c_str(), BM_GlFrame, screen.name)
        ->Iterations(200)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  Window().reset();
  return 0;
}
