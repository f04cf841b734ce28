#include "web/WebGame.h"

#include <SDL.h>
#include <emscripten.h>

#include <iostream>

#include "Assets/Scripts/HiddenPageNotice.h"
#include "engine/core/PreferenceStore.h"
#include "engine/platform/sdl/SdlEvents.h"
#include "engine/platform/web/BrowserCameraFeed.h"
#include "engine/platform/web/BrowserHaptics.h"
#include "engine/platform/web/ConsoleLog.h"
#include "engine/platform/web/PageAudio.h"
#include "engine/platform/web/ScreenWakeLock.h"

namespace wp::web {

WebGame::WebGame()
    : storage_(kSaveFolder), tab_([this] { HandOver(); }, [this] { return storage_.idle(); }) {}

void WebGame::Frame() {
  if (handedOver_ || !tab_.playing()) return;
  if (!game_) {
    storage_.Read();  // only now: another tab may have written until it let go
    if (!storage_.loaded()) return;
    // The game's screen is a whole number of logical pixels tall, which the canvas, in whole
    // CSS pixels, may miss by a device pixel: fill the canvas, cropping that pixel, rather than
    // letterbox it as a black edge.
    SDL_SetHint(SDL_HINT_RENDER_LOGICAL_SIZE_MODE, "overscan");
    game_ = std::make_unique<app::SteppedGame>(Setup(), *this, std::cerr);
  }
  if (game_->Frame() != app::SteppedGame::State::kStarted) return;
  lifecycle_ = std::make_unique<PageLifecycle>([this] { Hide(); }, [this] { Show(); });
  back_ = std::make_unique<BrowserBack>();
  screenReader_ = std::make_unique<PageScreenReader>(game_->game().runtime());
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
  setup.session.seed = app::SessionOptions::FreshSeed();  // another game each visit, as play has
  setup.session.logFilter = [](const Log::Sink&, const Runtime&) { return ConsoleLog::Write; };
  return setup;
}

bool WebGame::PollEvent(HostEvent& event) {
  if (!sdl::SdlEvents::Poll(event)) return false;
  sound_.Heard(event);
  return true;
}

void WebGame::BeforeStart(Runtime& runtime) {
  runtime.SetHaptics(std::make_unique<BrowserHaptics>());
  sound_.Install(runtime, kAssets);
}

void WebGame::ReadAccelerometer(Runtime& runtime, double dt) {
  motion_.Feed(runtime, dt);
  runtime.SetDeviceTurn(orientation_.Turn());  // the phone's turn comes with its motion
}

void WebGame::AfterStep(Runtime& runtime) {
  storage_.FollowSaves(runtime.prefs());
  screenReader_->Follow();
}

double WebGame::MillisecondsSinceLaunch() const {
  return emscripten_get_now();  // the page's clock starts with its navigation
}

void WebGame::Paused() {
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
  hidden_.Hidden(motion_.Reading().has_value());
  game_->game().Handle(HostEvent::Of(HostEvent::Kind::kPause));
}

void WebGame::Show() {
  if (handedOver_) return;
  game_->game().Handle(HostEvent::Of(HostEvent::Kind::kResume));
  if (hidden_.ShownAfterAMissedWalk()) game::HiddenPageNotice::TellIn(game_->game().runtime());
}

void WebGame::HandOver() {
  if (game_ && game_->running() && !handedOver_) Hide();
  handedOver_ = true;
  BrowserCameraFeed::StopTracks();
}

}  // namespace wp::web
