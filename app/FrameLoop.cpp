#include "app/FrameLoop.h"

#include <cmath>
#include <string>
#include <system_error>

#include "Assets/Scripts/Button_Functions.h"
#include "engine/core/PreferenceStore.h"

namespace wp::app {

FrameLoop::FrameLoop(GameSession& session, sdl::GameWindow& window, LoopHost& host,
                     std::vector<ValuePath> watches)
    : rt_(session.runtime()),
      window_(window),
      host_(host),
      drawer_(window.renderer(), session.options().assetsRoot),
      touch_(rt_),
      watches_(std::move(watches)) {}

void FrameLoop::Start() {
  rt_.StartPhase();
  watches_.Report(rt_);
  Draw();
  rt_.log().Info("First frame drawn " +
                 std::to_string(std::lround(host_.MillisecondsSinceLaunch())) + " ms after " +
                 host_.LaunchMoment());
  clock_.Restart();
}

bool FrameLoop::Frame() {
  HandleEvents();
  if (quit_) return false;
  if (rt_.paused()) return true;
  Step();
  Draw();
  return true;
}

void FrameLoop::Finish() {
  (void)rt_.prefs().Save();
}

void FrameLoop::Resume() {
  if (!rt_.paused()) return;  // a window restored from maximised was never away
  rt_.Resume();
  clock_.Restart();
}

void FrameLoop::HandleEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    touch_.Handle(event);
    if (event.type == SDL_QUIT) quit_ = true;
    if (event.type == SDL_KEYDOWN) Do(ActionOfKey(event.key));
    host_.HandleEvent(*this, event);
  }
}

void FrameLoop::Do(KeyAction action) {
  switch (action) {
    case KeyAction::kNone:
      break;
    case KeyAction::kPageLeft:
      touch_.QueueSwipe(true);
      break;
    case KeyAction::kPageRight:
      touch_.QueueSwipe(false);
      break;
    case KeyAction::kBack:
      Back();
      break;
    case KeyAction::kScreenshot:
      screenshotWanted_ = true;
      break;
    case KeyAction::kQuit:
      quit_ = true;
      break;
  }
}

void FrameLoop::Back() {
  const Ref<game::Button_Functions> buttons = rt_.FindComponent<game::Button_Functions>();
  if (game::Button_Functions* b = buttons.TryGetT()) {
    rt_.Guarded(*b, "BackButton", [b] { b->BackButton(); });
  }
}

void FrameLoop::Step() {
  const double dt = clock_.Tick();
  host_.ReadAccelerometer(rt_, dt);
  touch_.BeginFrame();
  rt_.Step(dt);
  touch_.EndFrame();
  watches_.Report(rt_);
  host_.AfterStep(rt_);
}

void FrameLoop::Draw() {
  window_.BeginFrame();
  drawer_.Draw(rt_);
  if (screenshotWanted_) SaveScreenshot();
  window_.Present();
}

void FrameLoop::SaveScreenshot() {
  screenshotWanted_ = false;
  const std::optional<std::filesystem::path> file = host_.ScreenshotFile();
  if (!file) return;
  std::error_code ec;
  std::filesystem::create_directories(file->parent_path(), ec);
  if (const auto error = window_.SaveScreenshot(*file)) {
    rt_.log().Warning("Cannot save a screenshot to " + file->string() + ": " + *error);
  } else {
    rt_.log().Info("Screenshot saved to " + file->string());
  }
}

}  // namespace wp::app
