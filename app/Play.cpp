#include "app/Play.h"

#include <chrono>
#include <memory>
#include <ostream>

#include <SDL.h>

#include "Assets/Scripts/WalkKeyHint.h"
#include "app/FreedMemory.h"
#include "app/Paths.h"
#include "app/QuitSignals.h"
#include "app/RepeatedFaultFilter.h"
#include "app/StartGame.h"
#include "engine/core/PlausibleReading.h"
#include "engine/core/PreferenceStore.h"
#include "engine/platform/headless/WalkingMotion.h"
#include "engine/platform/sdl/LifecycleWatch.h"
#include "engine/platform/sdl/SdlEvents.h"
#include "engine/platform/sdl/SdlHaptics.h"
#include "engine/platform/sdl/SensorAccelerometer.h"

namespace wp::app {

namespace {

/// Without vsync (the software renderer) the loop would spin: it waits out the rest of a frame,
/// and on a still screen, where nothing is presented, until the next event at the latest.
constexpr double kFrameSeconds = 1.0 / 60.0;
/// How often what was freed goes back to the system: two seconds of frames.
constexpr int kReturnFrames = 120;
constexpr Vec3 kResting{0, 0, -1};

/// The desktop window: SDL's events, the accelerometer (a sensor, else W held to walk; a trace
/// replays by itself), screenshots beside the saved game, frames paced at 60 a second.
class WindowHost final : public LoopHost {
 public:
  explicit WindowHost(bool traced) : traced_(traced) {}

  /// Frames until the player quits.
  static void Run(RunningGame& game) {
    const QuitSignals signals;
    const sdl::LifecycleWatch watch([&game](const HostEvent& event) { game.Handle(event); });
    int frames = 0;
    while (!QuitSignals::Caught()) {
      if (game.runtime().paused()) SDL_WaitEventTimeout(nullptr, 100);
      const FrameLoop::Outcome outcome = game.Frame();
      if (outcome == FrameLoop::Outcome::kQuit) break;
      if (++frames % kReturnFrames == 0) ReturnFreedMemory();
      if (game.runtime().paused()) continue;
      const double rest = kFrameSeconds - game.loop().SecondsIntoFrame();
      if (rest <= 0.001) continue;
      const auto ms = static_cast<Uint32>(rest * 1000);
      if (outcome == FrameLoop::Outcome::kStill) {
        SDL_WaitEventTimeout(nullptr, static_cast<int>(ms));
      } else {
        SDL_Delay(ms);
      }
    }
  }

  bool PollEvent(HostEvent& event) override { return sdl::SdlEvents::Poll(event); }

  void BeforeStart(Runtime& rt) override {
    rt.SetHaptics(sdl::SdlHaptics::Open());
    if (!traced_) sensor_ = sdl::SensorAccelerometer::Open();
    if (!traced_ && !sensor_) game::WalkKeyHint::EnableIn(rt);  // W walks here: say so
  }

  void ReadAccelerometer(Runtime& rt, double dt) override {
    if (traced_) return;
    if (sensor_) {
      const auto reading = sensor_->Read();
      if (reading && IsPlausibleReading(*reading)) {
        rt.input().SetAcceleration(*reading);
      } else if (reading && !sensorFaultTold_) {
        sensorFaultTold_ = true;
        rt.log().Warning("The accelerometer gave a reading no phone can (beyond " +
                         std::to_string(static_cast<int>(kMaxReadingG)) +
                         " g or not a number); such readings are dropped.");
      }
      return;
    }
    const bool walking = SDL_GetKeyboardState(nullptr)[SDL_SCANCODE_W] != 0;
    rt.input().SetAcceleration(walking ? WalkingMotion::ReadingAt(walkTime_) : kResting);
    walkTime_ = walking ? walkTime_ + dt : 0;
  }

  [[nodiscard]] std::optional<std::filesystem::path> ScreenshotFile() const override {
    return NewScreenshotFile();
  }

  [[nodiscard]] double MillisecondsSinceLaunch() const override {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - launched_)
        .count();
  }
  [[nodiscard]] std::string LaunchMoment() const override { return "the game was started"; }

 private:
  std::chrono::steady_clock::time_point launched_ = std::chrono::steady_clock::now();
  std::unique_ptr<sdl::SensorAccelerometer> sensor_;
  bool traced_ = false;
  double walkTime_ = 0;
  bool sensorFaultTold_ = false;
};

}  // namespace

int RunPlay(const PlayOptions& options, std::ostream& /*out*/, std::ostream& err) {
  GameSetup setup{options.session, options.watches, "wanderpet play"};
  setup.session.logFilter = RepeatedFaultFilter::ToReader(err);
  setup.session.autosaveClock = PreferenceStore::SteadySeconds;
  WindowHost host(options.session.accelTrace.has_value());
  const Boot boot = StartGame(setup, host, err);
  if (boot.game) WindowHost::Run(*boot.game);
  return boot.status;
}

}  // namespace wp::app
