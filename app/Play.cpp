#include "app/Play.h"

#include <chrono>
#include <ctime>
#include <memory>
#include <ostream>

#include <SDL.h>

#include "Assets/Scripts/WalkKeyHint.h"
#include "app/FrameLoop.h"
#include "app/Paths.h"
#include "app/QuitSignals.h"
#include "app/RepeatedFaultFilter.h"
#include "app/ValuePath.h"
#include "engine/core/PlausibleReading.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/SoundService.h"
#include "engine/platform/headless/TraceAccelerometer.h"
#include "engine/platform/headless/WalkingMotion.h"
#include "engine/platform/sdl/AssetCheck.h"
#include "engine/platform/sdl/FrameDrawer.h"
#include "engine/platform/sdl/GameWindow.h"
#include "engine/platform/sdl/MixerSoundService.h"
#include "engine/platform/sdl/SensorAccelerometer.h"
#include "engine/scene/SceneError.h"

namespace wp::app {

namespace {

/// Without vsync (the software renderer) the loop would spin: it waits out the rest of a frame,
/// and on a still screen, where nothing is presented, until the next event at the latest.
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr Vec3 kResting{0, 0, -1};

/// Going to the background arrives here, outside the loop, where it must be handled at once:
/// the platform may stop the process right after.
int WatchLifecycle(void* data, SDL_Event* event) {
  auto& runtime = *static_cast<Runtime*>(data);
  const bool minimised =
      event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_MINIMIZED;
  if (minimised || event->type == SDL_APP_WILLENTERBACKGROUND) runtime.Pause();
  if (event->type == SDL_APP_TERMINATING) (void)runtime.prefs().Save();
  return 0;
}

/// The desktop window's part of the frame loop: the accelerometer (a sensor, else W held to
/// walk; a trace replays by itself), screenshots beside the saved game, minimising as going to
/// the background.
class WindowHost final : public LoopHost {
 public:
  WindowHost(const SessionOptions& options, std::chrono::steady_clock::time_point launched)
      : launched_(launched) {
    if (!options.accelTrace) sensor_ = sdl::SensorAccelerometer::Open();
    traced_ = options.accelTrace.has_value();
  }

  /// Frames until the player quits.
  void Run(FrameLoop& loop) {
    const QuitSignals signals;
    Runtime& rt = loop.runtime();
    SDL_AddEventWatch(WatchLifecycle, &rt);
    if (!traced_ && !sensor_) game::WalkKeyHint::EnableIn(rt);  // W walks here: say so
    loop.Start();
    while (!QuitSignals::Caught()) {
      if (rt.paused()) SDL_WaitEventTimeout(nullptr, 100);
      const FrameLoop::Outcome outcome = loop.Frame();
      if (outcome == FrameLoop::Outcome::kQuit) break;
      if (rt.paused()) continue;
      const double rest = kFrameSeconds - loop.SecondsIntoFrame();
      if (rest <= 0.001) continue;
      const auto ms = static_cast<Uint32>(rest * 1000);
      if (outcome == FrameLoop::Outcome::kStill) {
        SDL_WaitEventTimeout(nullptr, static_cast<int>(ms));
      } else {
        SDL_Delay(ms);
      }
    }
    SDL_DelEventWatch(WatchLifecycle, &rt);
    loop.Finish();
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

  void HandleEvent(FrameLoop& loop, const SDL_Event& event) override {
    const bool restored =
        event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_RESTORED;
    if (restored || event.type == SDL_APP_DIDENTERFOREGROUND) loop.Resume();
  }

  [[nodiscard]] std::optional<std::filesystem::path> ScreenshotFile() const override {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char name[64];
    std::strftime(name, sizeof name, "wanderpet-%Y%m%d-%H%M%S", &local);
    return SavedGameFile().parent_path() / "screenshots" /
           (std::string(name) + "-" + std::to_string(millis) + ".png");
  }

  [[nodiscard]] double MillisecondsSinceLaunch() const override {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - launched_)
        .count();
  }
  [[nodiscard]] std::string LaunchMoment() const override { return "the game was started"; }

 private:
  std::chrono::steady_clock::time_point launched_;
  std::unique_ptr<sdl::SensorAccelerometer> sensor_;
  bool traced_ = false;
  double walkTime_ = 0;
  bool sensorFaultTold_ = false;
};

}  // namespace

int RunPlay(const PlayOptions& options, std::ostream& /*out*/, std::ostream& err) {
  const auto launched = std::chrono::steady_clock::now();
  try {
    SessionOptions sessionOptions = options.session;
    // A person reads this log, one line a message: a fault of every frame is shown once, then
    // counted. Nothing is kept for later.
    sessionOptions.logFilter = [&err](const Log::Sink& /*kept*/, const Runtime& runtime) {
      Log::Sink toErr = [&err](const LogEntry& entry) {
        err << LogLevelName(entry.level) << ": " << entry.text << '\n' << std::flush;
      };
      return RepeatedFaultFilter::Wrap(std::move(toErr), [&runtime] { return runtime.time(); });
    };
    GameSession session(sessionOptions);
    Runtime& rt = session.runtime();
    std::vector<ValuePath> watches = ValuePath::ParseLists(options.watches, rt.classes());
    // A broken scene or picture is told before any window opens.
    session.LoadScene();
    const std::vector<std::string> faults = sdl::AssetCheck::Faults(
        rt.scene(), session.assets().root(), sdl::FrameDrawer::kDefaultFont, rt.log());
    if (!faults.empty()) {
      for (const std::string& fault : faults) err << "wanderpet play: " << fault << '\n';
      return 2;
    }
    std::unique_ptr<sdl::GameWindow> window;
    try {
      window = std::make_unique<sdl::GameWindow>(GameIcon(options.session.assetsRoot));
    } catch (const sdl::NoDisplayError& e) {
      err << "wanderpet play: " << e.what()
          << "; without a display, run the game headless with `wanderpet sim`\n";
      return 1;
    }
    rt.log().Info("Window open, drawing with the " + window->rendererName() + " renderer");
    rt.SetSound(sdl::MixerSoundService::Open(options.session.assetsRoot, rt.log()));
    {
      WindowHost host(options.session, launched);
      FrameLoop loop(session, *window, host, std::move(watches));
      host.Run(loop);
    }
    // Sounds go before the scene that holds their players, the window after both.
    rt.SetSound(std::make_unique<SilentSoundService>());
    return 0;
  } catch (const SceneError& e) {
    err << "wanderpet play: " << e.what() << '\n';
  } catch (const TraceError& e) {
    err << "wanderpet play: " << e.what() << '\n';
  } catch (const PathError& e) {
    err << "wanderpet play: --watch " << e.what() << '\n';
  } catch (const PrefsFileError& e) {
    err << "wanderpet play: --prefs " << e.what() << '\n';
  } catch (const PrefsReadError& e) {
    // As a failed save: the run could not keep its values, and nothing in the way is bad input.
    err << "wanderpet play: --prefs " << e.what() << '\n';
    return 1;
  } catch (const StoreInUseError& e) {
    err << "wanderpet play: " << e.what() << '\n';
    return 1;
  }
  return 2;
}

}  // namespace wp::app
