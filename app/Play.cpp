#include "app/Play.h"

#include <chrono>
#include <csignal>
#include <ctime>
#include <memory>
#include <ostream>
#include <sstream>

#include <SDL.h>

#include "Assets/Scripts/Button_Functions.h"
#include "app/FrameClock.h"
#include "app/Paths.h"
#include "app/RepeatedFaultFilter.h"
#include "app/ValuePath.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/SoundService.h"
#include "engine/platform/headless/TraceAccelerometer.h"
#include "engine/platform/headless/WalkingMotion.h"
#include "engine/platform/sdl/AssetCheck.h"
#include "engine/platform/sdl/FrameDrawer.h"
#include "engine/platform/sdl/GameWindow.h"
#include "engine/platform/sdl/MixerSoundService.h"
#include "engine/platform/sdl/SensorAccelerometer.h"
#include "engine/platform/sdl/TouchInput.h"
#include "engine/scene/SceneError.h"

namespace wp::app {

namespace {

/// Without vsync (the software renderer) the loop would spin: it waits out the rest of a frame.
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr Vec3 kResting{0, 0, -1};

volatile std::sig_atomic_t quitSignal = 0;

void OnQuitSignal(int /*signal*/) {
  quitSignal = 1;
}

/// SIGINT and SIGTERM end the loop as closing the window does, so the game saves on its way
/// out; the handlers before are back once the loop is done.
class QuitSignals {
 public:
  QuitSignals() {
    quitSignal = 0;
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &oldInt_);
    sigaction(SIGTERM, &action, &oldTerm_);
  }
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;
  ~QuitSignals() {
    sigaction(SIGINT, &oldInt_, nullptr);
    sigaction(SIGTERM, &oldTerm_, nullptr);
  }
  [[nodiscard]] static bool Caught() { return quitSignal != 0; }

 private:
  struct sigaction oldInt_ {};
  struct sigaction oldTerm_ {};
};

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

std::filesystem::path ScreenshotFile() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  const auto millis =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  char name[64];
  std::strftime(name, sizeof name, "wanderpet-%Y%m%d-%H%M%S", &local);
  return SavedGameFile().parent_path() / "screenshots" /
         (std::string(name) + "-" + std::to_string(millis) + ".png");
}

/// The window's loop over one loaded session.
class PlayLoop {
 public:
  PlayLoop(GameSession& session, sdl::GameWindow& window, std::vector<ValuePath> watches)
      : session_(session),
        rt_(session.runtime()),
        window_(window),
        drawer_(window.renderer(), session.options().assetsRoot),
        touch_(rt_),
        watches_(std::move(watches)) {
    if (!session.options().accelTrace) sensor_ = sdl::SensorAccelerometer::Open();
  }

  void Run() {
    const QuitSignals signals;
    SDL_AddEventWatch(WatchLifecycle, &rt_);
    rt_.StartPhase();
    ReportWatches();
    while (!quit_) {
      if (rt_.paused()) {
        SDL_WaitEventTimeout(nullptr, 100);
        clock_.Restart();
      }
      HandleEvents();
      if (QuitSignals::Caught()) quit_ = true;
      if (quit_ || rt_.paused()) continue;
      const double dt = clock_.Tick();
      ReadAccelerometer(dt);
      touch_.BeginFrame();
      rt_.Step(dt);
      touch_.EndFrame();
      ReportWatches();
      DrawFrame();
      const double spent = kFrameSeconds - clock_.Elapsed();
      if (spent > 0.001) SDL_Delay(static_cast<Uint32>(spent * 1000));
    }
    SDL_DelEventWatch(WatchLifecycle, &rt_);
    (void)rt_.prefs().Save();
  }

 private:
  void HandleEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
      touch_.Handle(event);
      switch (event.type) {
        case SDL_QUIT:
          quit_ = true;
          break;
        case SDL_KEYDOWN:
          HandleKey(event.key);
          break;
        case SDL_WINDOWEVENT:
          if (event.window.event == SDL_WINDOWEVENT_RESTORED) rt_.Resume();
          break;
        case SDL_APP_DIDENTERFOREGROUND:
          rt_.Resume();
          break;
        default:
          break;
      }
    }
  }

  void HandleKey(const SDL_KeyboardEvent& key) {
    if (key.repeat != 0) return;
    const bool ctrl = (key.keysym.mod & KMOD_CTRL) != 0;
    switch (key.keysym.sym) {
      case SDLK_q:
        if (ctrl) quit_ = true;
        break;
      case SDLK_LEFT:
        touch_.QueueSwipe(true);
        break;
      case SDLK_RIGHT:
        touch_.QueueSwipe(false);
        break;
      case SDLK_ESCAPE:
        GoBack();
        break;
      case SDLK_F12:
        screenshotWanted_ = true;
        break;
      default:
        break;
    }
  }

  void GoBack() {
    const Ref<game::Button_Functions> buttons = rt_.FindComponent<game::Button_Functions>();
    if (game::Button_Functions* b = buttons.TryGetT()) {
      rt_.Guarded(*b, "BackButton", [b] { b->BackButton(); });
    }
  }

  /// A trace sets the reading itself at each frame's start; else the sensor, else W.
  void ReadAccelerometer(double dt) {
    if (session_.options().accelTrace) return;
    if (sensor_) {
      if (const auto reading = sensor_->Read()) rt_.input().SetAcceleration(*reading);
      return;
    }
    const bool walking = SDL_GetKeyboardState(nullptr)[SDL_SCANCODE_W] != 0;
    rt_.input().SetAcceleration(walking ? WalkingMotion::ReadingAt(walkTime_) : kResting);
    walkTime_ = walking ? walkTime_ + dt : 0;
  }

  void DrawFrame() {
    window_.BeginFrame();
    drawer_.Draw(rt_);
    if (screenshotWanted_) {
      screenshotWanted_ = false;
      const std::filesystem::path file = ScreenshotFile();
      std::error_code ec;
      std::filesystem::create_directories(file.parent_path(), ec);
      if (const auto error = window_.SaveScreenshot(file)) {
        rt_.log().Warning("Cannot save a screenshot to " + file.string() + ": " + *error);
      } else {
        rt_.log().Info("Screenshot saved to " + file.string());
      }
    }
    window_.Present();
  }

  void ReportWatches() {
    if (watches_.empty()) return;
    if (shown_.empty()) shown_.resize(watches_.size());
    for (std::size_t i = 0; i < watches_.size(); ++i) {
      std::string value;
      try {
        value = watches_[i].Evaluate(rt_).dump();
      } catch (const PathError& e) {
        value = std::string("(") + e.what() + ")";
      }
      if (value == shown_[i]) continue;
      shown_[i] = value;
      rt_.log().Info("watch: " + watches_[i].text() + " = " + value);
    }
  }

  GameSession& session_;
  Runtime& rt_;
  sdl::GameWindow& window_;
  sdl::FrameDrawer drawer_;
  sdl::TouchInput touch_;
  std::unique_ptr<sdl::SensorAccelerometer> sensor_;
  std::vector<ValuePath> watches_;
  std::vector<std::string> shown_;
  FrameClock clock_;
  double walkTime_ = 0;
  bool screenshotWanted_ = false;
  bool quit_ = false;
};

std::vector<ValuePath> ParseWatches(const std::vector<std::string>& lists,
                                    const ClassRegistry& classes) {
  std::vector<ValuePath> paths;
  for (const std::string& list : lists) {
    std::stringstream items(list);
    for (std::string path; std::getline(items, path, ',');) {
      paths.push_back(ValuePath::Parse(path, classes));
    }
  }
  return paths;
}

}  // namespace

int RunPlay(const PlayOptions& options, std::ostream& /*out*/, std::ostream& err) {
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
    std::vector<ValuePath> watches = ParseWatches(options.watches, rt.classes());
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
      window = std::make_unique<sdl::GameWindow>(options.session.assetsRoot / "Art" /
                                                 "mascot-summer.svg");
    } catch (const sdl::NoDisplayError& e) {
      err << "wanderpet play: " << e.what()
          << "; without a display, run the game headless with `wanderpet sim`\n";
      return 1;
    }
    rt.log().Info("Window open, drawing with the " + window->rendererName() + " renderer");
    rt.SetSound(sdl::MixerSoundService::Open(options.session.assetsRoot, rt.log()));
    PlayLoop(session, *window, std::move(watches)).Run();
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
  } catch (const StoreInUseError& e) {
    err << "wanderpet play: " << e.what() << '\n';
    return 1;
  }
  return 2;
}

}  // namespace wp::app
