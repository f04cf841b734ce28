#include "web/WebGame.h"

#include <emscripten.h>

#include <algorithm>
#include <iostream>

#include "engine/platform/web/UiButtonPicker.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TapPicker.h"

namespace wp::web {

namespace {

/// A frame longer than this (the tab was hidden, a breakpoint) counts as this long.
constexpr double kLongestFrame = 0.1;

void WriteToConsole(const LogEntry& entry) {
  // emscripten sends stdout to console.log and stderr to console.error, line by line.
  std::ostream& out = entry.level == LogLevel::kError ? std::cerr : std::cout;
  out << LogLevelName(entry.level) << ": " << entry.text << std::endl;
}

}  // namespace

WebGame::WebGame(SDL_Window* window, SDL_Renderer* renderer)
    : window_(window),
      renderer_(renderer),
      storage_(kSaveFolder),
      touches_(UiButtonPicker::kReferenceScreen) {}

void WebGame::Frame(double now) {
  if (!session_) {
    if (!storage_.loaded()) return;
    Start(now);
  } else {
    Step(now);
  }
  Draw();
}

void WebGame::Start(double now) {
  app::SessionOptions options;
  options.assetsRoot = kAssets;
  options.scene = std::string(kAssets) + "/Scenes/Main.scene.json";
  options.prefs = std::string(kSaveFolder) + "/prefs.json";
  options.camera = "auto";
  options.seed = static_cast<std::uint64_t>(now * 1000);
  session_ = std::make_unique<app::GameSession>(options);
  Runtime& rt = session_->runtime();
  rt.log().AddSink(WriteToConsole);
  session_->LoadScene();
  for (const char* path : {"GameLogic.gameState", "GameLogic.Steps",
                           "Button_Functions.SplashscreenExit.activeInHierarchy"}) {
    watches_.push_back(app::ValuePath::Parse(path, rt.classes()));
  }
  storage_.OnHidden([this] { Save(); });
  rt.SetDeltaTime(1.0F / 60);
  rt.StartPhase();
  lastFrame_ = now;
  rt.log().Info("web: started");
  ReportChanges();
}

void WebGame::Step(double now) {
  Runtime& rt = session_->runtime();
  HandleEvents();
  if (const auto reading = motion_.Reading()) rt.input().SetAcceleration(*reading);
  const std::vector<Touch> touches = touches_.NextFrame();
  rt.input().SetTouches(touches);
  const double dt = std::clamp(now - lastFrame_, 0.0, kLongestFrame);
  lastFrame_ = now;
  rt.Step(dt);
  PressButtonsOnRelease(touches);
  // The store saved this frame: write it through to IndexedDB.
  const bool dirty = rt.prefs().dirty();
  if (wasDirty_ && !dirty) storage_.Flush();
  wasDirty_ = dirty;
  ReportChanges();
}

void WebGame::HandleEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) touches_.Add(event);
}

void WebGame::PressButtonsOnRelease(const std::vector<Touch>& touches) {
  Runtime& rt = session_->runtime();
  for (const Touch& touch : touches) {
    if (touch.phase == TouchPhase::kBegan) {
      (void)TapPicker(rt, UiButtonPicker::kReferenceScreen).Tap(touch.position);
    }
    if (touch.phase != TouchPhase::kEnded) continue;
    if (Button* button = UiButtonPicker(rt).Pick(touch.position)) button->Press();
  }
}

void WebGame::Draw() {
  // A plain ground until the scene's drawing lands here.
  SDL_SetRenderDrawColor(renderer_, 0xf4, 0xe9, 0xd8, 0xff);
  SDL_RenderClear(renderer_);
  SDL_RenderPresent(renderer_);
}

void WebGame::ReportChanges() {
  Runtime& rt = session_->runtime();
  nlohmann::json values = nlohmann::json::object();
  for (const app::ValuePath& path : watches_) {
    try {
      values[path.text()] = path.Evaluate(rt);
    } catch (const std::exception& e) {
      values[path.text()] = e.what();
    }
  }
  std::string report = values.dump();
  if (report == lastReport_) return;
  lastReport_ = std::move(report);
  rt.log().Info("web: " + lastReport_);
}

void WebGame::Save() {
  if (session_) session_->runtime().prefs().Save();
}

}  // namespace wp::web
