#include "web/WebGame.h"

#include <SDL.h>
#include <emscripten.h>

#include <chrono>
#include <exception>
#include <iostream>

#include "Assets/Scripts/HiddenPageNotice.h"
#include "engine/core/PreferenceStore.h"
#include "engine/platform/sdl/MixerSoundService.h"
#include "engine/platform/sdl/SdlEvents.h"
#include "engine/platform/web/BrowserCameraFeed.h"
#include "engine/platform/web/BrowserHaptics.h"
#include "engine/platform/web/LiveRegion.h"
#include "engine/platform/web/PageAudio.h"
#include "engine/platform/web/ScreenWakeLock.h"

namespace wp::web {

namespace {

void WriteToConsole(const LogEntry& entry) {
  // emscripten sends stdout to console.log and stderr to console.error, a line each.
  std::ostream& out = entry.level == LogLevel::kError ? std::cerr : std::cout;
  out << LogLevelName(entry.level) << ": " << entry.text << std::endl;
}

}  // namespace

WebGame::WebGame()
    : storage_(kSaveFolder), tab_([this] { HandOver(); }, [this] { return storage_.idle(); }) {}

void WebGame::Frame() {
  if (failed_ || handedOver_ || !tab_.playing()) return;
  if (game_) {
    // A still frame draws nothing; a page is closed by the browser, never by the game.
    (void)game_->Frame();
    return;
  }
  if (!boot_) {
    storage_.Read();  // only now: another tab may have written until it let go
    if (!storage_.loaded()) return;
    boot_ = std::make_unique<app::GameBoot>(Setup(), *this);
    // The game's screen is a whole number of logical pixels tall, which the canvas, in whole
    // CSS pixels, may miss by a device pixel: fill the canvas, cropping that pixel, rather than
    // letterbox it as a black edge.
    SDL_SetHint(SDL_HINT_RENDER_LOGICAL_SIZE_MODE, "overscan");
  }
  // A stage of the boot a frame: the page paints its splash and answers between them.
  try {
    if (!boot_->Step(std::cerr)) return;
    game_ = boot_->Take().game;
  } catch (const std::exception& e) {
    std::cerr << "error: wanderpet: " << e.what() << std::endl;
  }
  boot_.reset();
  // A game that does not start leaves the page with nothing to play: said once, above.
  failed_ = !game_;
  if (failed_) return;
  lifecycle_ = std::make_unique<PageLifecycle>([this] { Hide(); }, [this] { Show(); });
  back_ = std::make_unique<BrowserBack>();
  controls_ = std::make_unique<PageControls>(
      [this](Id object) { ScreenControls::Press(game_->runtime(), object); });
  ScreenWakeLock::Take();
  PageLifecycle::AnnounceShown();
}

app::GameSetup WebGame::Setup() {
  app::GameSetup setup{{}, {kWatches}, "error: wanderpet"};
  setup.session.assetsRoot = kAssets;
  setup.session.scene = std::string(kAssets) + "/Scenes/Main.scene.json";
  setup.session.prefs = std::string(kSaveFolder) + "/prefs.json";
  setup.session.camera = "auto";
  setup.session.autosaveClock = PreferenceStore::SteadySeconds;
  // Another game each visit, as play has.
  setup.session.seed =
      static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  setup.session.logFilter = [](const Log::Sink&, const Runtime&) { return WriteToConsole; };
  return setup;
}

bool WebGame::PollEvent(HostEvent& event) {
  if (!sdl::SdlEvents::Poll(event)) return false;
  // The page may sound from the player's first touch on; opening its audio then, rather than
  // at the start, keeps it from holding up the first frame.
  const bool played = event.kind == HostEvent::Kind::kTouch || event.kind == HostEvent::Kind::kKey;
  if (played && sound_ != nullptr && !sound_->open()) {
    sound_->Open(sdl::MixerSoundService::Open(kAssets, *log_));
  }
  return true;
}

void WebGame::BeforeStart(Runtime& runtime) {
  runtime.SetHaptics(std::make_unique<BrowserHaptics>());
  auto sound = std::make_unique<DeferredSoundService>();
  sound_ = sound.get();
  log_ = &runtime.log();
  runtime.SetSound(std::move(sound));
}

void WebGame::ReadAccelerometer(Runtime& runtime, double dt) {
  if (const auto reading = motion_.Reading()) runtime.input().SetAcceleration(*reading);
  motion_.AddReadings(runtime.time(), runtime.time() + dt, runtime.input());
  runtime.SetDeviceTurn(orientation_.Turn());  // the phone's turn comes with its motion
}

void WebGame::AfterStep(Runtime& runtime) {
  // The store wrote its file this frame: write it through to IndexedDB.
  const bool dirty = runtime.prefs().dirty();
  if (wasDirty_ && !dirty) storage_.Flush();
  wasDirty_ = dirty;
  controls_->Show(ScreenControls::Of(runtime), runtime.screen().size());
  LiveRegion::Say(shownTexts_.Fresh(runtime));
}

double WebGame::MillisecondsSinceLaunch() const {
  return emscripten_get_now();  // the page's clock starts with its navigation
}

void WebGame::Paused() {
  wasDirty_ = false;
  storage_.Flush();
  PageAudio::Suspend();
  ScreenWakeLock::Release();
  // The camera stops itself: its page listens too.
}

void WebGame::Resumed() {
  PageAudio::Resume();
  ScreenWakeLock::Take();
}

void WebGame::Hide() {
  hiddenAt_ = emscripten_get_now();
  countingWhenHidden_ = motion_.Reading().has_value();
  game_->Handle(HostEvent::Of(HostEvent::Kind::kPause));
}

void WebGame::Show() {
  if (handedOver_) return;
  game_->Handle(HostEvent::Of(HostEvent::Kind::kResume));
  if (countingWhenHidden_ && emscripten_get_now() - hiddenAt_ > kMissedWalkMs) {
    game::HiddenPageNotice::TellIn(game_->runtime());
  }
}

void WebGame::HandOver() {
  if (game_ && !handedOver_) Hide();
  handedOver_ = true;
  BrowserCameraFeed::StopTracks();
}

}  // namespace wp::web
