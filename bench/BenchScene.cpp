/*
 * Builds a session that is already running when a benchmark gets it: the scene is loaded, the walk
 * attached if wanted, the screen chosen, and ten simulated seconds stepped.
 */
#include "bench/BenchScene.h"

#include <cmath>

#include "Assets/Scripts/GameLogic.h"
#include "app/Paths.h"
#include "engine/platform/headless/TraceAccelerometer.h"

namespace wp::bench {

namespace {

class LoopedTrace final : public AccelerometerSource {
 public:
  explicit LoopedTrace(TraceAccelerometer trace)
      : trace_(std::move(trace)), length_(trace_.duration()) {}
  [[nodiscard]] Vec3 ReadingAt(double time) const override {
    // Wraps the time into the trace: with a length of 60 s, time 125 reads at 5.
    return trace_.ReadingAt(std::fmod(time, length_));
  }

 private:
  // Must stay declared before length_, whose initializer reads the trace already moved in here.
  TraceAccelerometer trace_;
  double length_;
};

}  // namespace

std::filesystem::path WalkTrace() {
  return std::filesystem::path(WANDERPET_SOURCE_DIR) / "tests/data/walk-front-pocket.csv";
}

std::unique_ptr<app::GameSession> StartMainScene(bool walking, int gameState, bool arView) {
  app::SessionOptions options;
  options.assetsRoot = app::AssetsRoot();
  options.scene = app::MainScene();
  options.today = "20261223";
  auto session = std::make_unique<app::GameSession>(options);
  session->LoadScene();
  Runtime& rt = session->runtime();
  if (walking)
    rt.SetAccelerometer(std::make_unique<LoopedTrace>(TraceAccelerometer::Load(WalkTrace())));
  const Ref<game::GameLogic> logic = rt.FindComponent<game::GameLogic>();
  // Set after the load, which brings in the component, and before StartPhase, so the scene starts
  // on the chosen screen.
  logic->gameState = gameState;
  logic->arToggle = arView;
  rt.StartPhase();
  // Past the fades and the first spawns: the frames measured are the steady ones.
  for (int i = 0; i < 600; ++i) {
    rt.Step(1.0 / 60.0);
    session->log().Clear();
  }
  return session;
}

}  // namespace wp::bench
