#include "web/WebGame.h"

#include <SDL.h>
#include <emscripten.h>

#include <chrono>
#include <cmath>
#include <exception>
#include <iostream>

#include "engine/core/PreferenceStore.h"
#include "engine/platform/sdl/MixerSoundService.h"

namespace wp::web {

namespace {

void WriteToConsole(const LogEntry& entry) {
  // emscripten sends stdout to console.log and stderr to console.error, a line each.
  std::ostream& out = entry.level == LogLevel::kError ? std::cerr : std::cout;
  out << LogLevelName(entry.level) << ": " << entry.text << std::endl;
}

}  // namespace

WebGame::WebGame() : storage_(kSaveFolder) {}

void WebGame::Frame() {
  if (failed_) return;
  if (!session_) {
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
  if (session_->runtime().paused()) return;
  Step();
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
  for (const char* path : kWatches) watches_.push_back(app::ValuePath::Parse(path, rt.classes()));
  // The page keeps the canvas at 9:16 in whole CSS pixels, which in device pixels may be one
  // off: fill the canvas, cropping that pixel, rather than letterbox it as a black edge.
  SDL_SetHint(SDL_HINT_RENDER_LOGICAL_SIZE_MODE, "overscan");
  window_ = std::make_unique<sdl::GameWindow>(options.assetsRoot / "Art" / "mascot-summer.svg");
  rt.log().Info("Page open, drawing with the " + window_->rendererName() + " renderer");
  rt.SetSound(sdl::MixerSoundService::Open(options.assetsRoot, rt.log()));
  session_->LoadScene();
  drawer_ = std::make_unique<sdl::FrameDrawer>(window_->renderer(), options.assetsRoot);
  touch_ = std::make_unique<sdl::TouchInput>(rt);
  lifecycle_ = std::make_unique<PageLifecycle>([this] { Hide(); }, [this] { Show(); });
  rt.StartPhase();
  ReportWatches();
  Draw();
  // The page's clock starts with its navigation: this is the wait the player had.
  rt.log().Info("First frame drawn " + std::to_string(std::lround(emscripten_get_now())) +
                " ms after the page was asked for");
  clock_.Restart();
}

void WebGame::Step() {
  Runtime& rt = session_->runtime();
  HandleEvents();
  if (const auto reading = motion_.Reading()) rt.input().SetAcceleration(*reading);
  const double dt = clock_.Tick();
  touch_->BeginFrame();
  rt.Step(dt);
  touch_->EndFrame();
  // The store wrote its file this frame: write it through to IndexedDB.
  const bool dirty = rt.prefs().dirty();
  if (wasDirty_ && !dirty) storage_.Flush();
  wasDirty_ = dirty;
  ReportWatches();
  (void)session_->log().Take();  // the lines went to the console
  Draw();
}

void WebGame::Draw() {
  window_->BeginFrame();
  drawer_->Draw(session_->runtime());
  window_->Present();
}

void WebGame::HandleEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) touch_->Handle(event);
}

void WebGame::ReportWatches() {
  Runtime& rt = session_->runtime();
  shown_.resize(watches_.size());
  for (std::size_t i = 0; i < watches_.size(); ++i) {
    std::string value;
    try {
      value = watches_[i].Evaluate(rt).dump();
    } catch (const app::PathError& e) {
      value = std::string("(") + e.what() + ")";
    }
    if (value == shown_[i]) continue;
    shown_[i] = value;
    rt.log().Info("watch: " + watches_[i].text() + " = " + value);
  }
}

void WebGame::Hide() {
  session_->runtime().Pause();  // saves the store
  wasDirty_ = false;
  storage_.Flush();
}

void WebGame::Show() {
  session_->runtime().Resume();
  clock_.Restart();
}

}  // namespace wp::web
