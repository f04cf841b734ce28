#include "web/WebGame.h"

#include <SDL.h>
#include <emscripten.h>

#include <chrono>
#include <exception>
#include <iostream>

#include "Assets/Scripts/HiddenPageNotice.h"
#include "app/Paths.h"
#include "engine/core/PreferenceStore.h"
#include "engine/platform/sdl/MixerSoundService.h"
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
  if (!loop_) {
    storage_.Read();  // only now: another tab may have written until it let go
    if (!storage_.loaded()) return;
    try {
      Start();
    } catch (const std::exception& e) {
      // A scene that does not load leaves the page with nothing to play: say why, once.
      failed_ = true;
      std::cerr << "error: wanderpet: " << e.what() << std::endl;
    }
    return;
  }
  // A still frame draws nothing: the page shows what it showed. A page is closed by the
  // browser, never by the game.
  (void)loop_->Frame();
}

void WebGame::Start() {
  app::SessionOptions options;
  options.assetsRoot = kAssets;
  options.scene = std::string(kAssets) + "/Scenes/Main.scene.json";
  options.prefs = std::string(kSaveFolder) + "/prefs.json";
  options.camera = "auto";
  // Another game each visit, as play has.
  options.seed =
      static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  session_ = std::make_unique<app::GameSession>(options);
  Runtime& rt = session_->runtime();
  rt.log().AddSink(WriteToConsole);
  std::vector<app::ValuePath> watches = app::ValuePath::ParseLists({kWatches}, rt.classes());
  // The page keeps the canvas at 9:16 in whole CSS pixels, which in device pixels may be one
  // off: fill the canvas, cropping that pixel, rather than letterbox it as a black edge.
  SDL_SetHint(SDL_HINT_RENDER_LOGICAL_SIZE_MODE, "overscan");
  window_ = std::make_unique<sdl::GameWindow>(app::GameIcon(options.assetsRoot));
  rt.log().Info("Page open, drawing with the " + window_->rendererName() + " renderer");
  rt.SetSound(sdl::MixerSoundService::Open(options.assetsRoot, rt.log()));
  rt.SetHaptics(std::make_unique<BrowserHaptics>());
  session_->LoadScene();
  loop_ = std::make_unique<app::FrameLoop>(*session_, *window_, *this, std::move(watches));
  lifecycle_ = std::make_unique<PageLifecycle>([this] { Hide(); }, [this] { Show(); });
  back_ = std::make_unique<BrowserBack>();
  controls_ = std::make_unique<PageControls>(
      [this](Id object) { ScreenControls::Press(session_->runtime(), object); });
  loop_->Start();
  ScreenWakeLock::Take();
  PageLifecycle::AnnounceShown();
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
  (void)session_->log().Take();  // the lines went to the console
  controls_->Show(ScreenControls::Of(runtime));
  LiveRegion::Say(shownTexts_.Fresh(runtime));
}

double WebGame::MillisecondsSinceLaunch() const {
  // The page's clock starts with its navigation.
  return emscripten_get_now();
}

void WebGame::Hide() {
  hiddenAt_ = emscripten_get_now();
  countingWhenHidden_ = motion_.Reading().has_value();
  session_->runtime().Pause();  // saves the store, holds the sound
  wasDirty_ = false;
  storage_.Flush();
  PageAudio::Suspend();
  ScreenWakeLock::Release();
  // The camera stops itself: its page listens too.
}

void WebGame::Show() {
  if (handedOver_) return;
  loop_->Resume();
  if (countingWhenHidden_ && emscripten_get_now() - hiddenAt_ > kMissedWalkMs) {
    game::HiddenPageNotice::TellIn(session_->runtime());
  }
  PageAudio::Resume();
  ScreenWakeLock::Take();
}

void WebGame::HandOver() {
  if (loop_ && !handedOver_) Hide();
  handedOver_ = true;
  BrowserCameraFeed::StopTracks();
}

}  // namespace wp::web
