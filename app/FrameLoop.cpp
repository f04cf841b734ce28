#include "app/FrameLoop.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

#include <SDL.h>

#include "engine/core/PreferenceStore.h"
#include "engine/widgets/BackAction.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/UiLayout.h"

namespace wp::app {

namespace {

/// What the UI shows, in one number: its live elements and their places, which a screen's
/// change moves at once (its navigation button grows) even while the screens glide.
std::uint64_t LiveUi(Runtime& runtime) {
  std::uint64_t digest = 0;
  const auto mix = [&](auto value) {
    digest =
        (digest ^ static_cast<std::uint64_t>(std::hash<decltype(value)>{}(value))) * 1099511628211U;
  };
  UiLayout::ForEachLive(runtime.scene(), [&](const UiNode& node) {
    mix(node.object->id().index);
    for (const float f :
         {node.rect.center.x, node.rect.center.y, node.rect.size.x, node.rect.size.y})
      mix(f);
  });
  return digest;
}

}  // namespace

FrameLoop::FrameLoop(GameSession& session, sdl::Screen& screen, LoopHost& host,
                     std::vector<ValuePath> watches)
    : rt_(session.runtime()),
      window_(screen),
      host_(host),
      drawer_(screen.renderer(), session.options().assetsRoot),
      fingers_(rt_),
      watches_(std::move(watches)),
      clock_(host.FrameTimes()) {}

void FrameLoop::Start() {
  StartPhase();
  FirstFrame();
}

void FrameLoop::StartPhase() {
  // The scene starts laid out on the screen's own shape.
  FitScreen();
  rt_.StartPhase();
  watches_.Report(rt_);
}

bool FrameLoop::MakeFirstFrameAhead(int pictures) {
  HandleEvents();  // the window's size, which the pictures are made for
  return drawer_.MakeAhead(rt_, pictures);
}

void FrameLoop::FirstFrame() {
  // What the platform has said of the window so far (its size, its place) comes before it is
  // drawn; touches wait for the first frame step.
  HandleEvents();
  redraw_ = true;
  Draw();
  rt_.log().Info("First frame drawn " +
                 std::to_string(std::lround(host_.MillisecondsSinceLaunch())) + " ms after " +
                 host_.LaunchMoment());
  clock_.Restart();
}

FrameLoop::Outcome FrameLoop::Frame() {
  HandleEvents();
  if (quit_) return Outcome::kQuit;
  if (rt_.paused()) return Outcome::kStill;
  Step();
  if (backFrom_) {
    host_.BackDone(*backFrom_ != LiveUi(rt_));
    backFrom_.reset();
  }
  return Draw() ? Outcome::kPresented : Outcome::kStill;
}

void FrameLoop::Finish() {
  (void)rt_.prefs().Save();
}

void FrameLoop::HandleEvents() {
  HostEvent event;
  while (host_.PollEvent(event)) Handle(event);
  FitScreen();
}

void FrameLoop::FitScreen() {
  int w = 0;
  int h = 0;
  if (SDL_GetRendererOutputSize(window_.renderer(), &w, &h) != 0) return;
  if (rt_.screen().FitTo(w, h)) redraw_ = true;
}

void FrameLoop::Handle(const HostEvent& event) {
  switch (event.kind) {
    case HostEvent::Kind::kTouch:
      fingers_.Take(event.touch);
      break;
    case HostEvent::Kind::kKey:
      Do(event.key);
      break;
    case HostEvent::Kind::kPause:
      Pause();
      break;
    case HostEvent::Kind::kResume:
      Resume();
      redraw_ = true;
      break;
    case HostEvent::Kind::kLowMemory:
      // The platform may stop the game next: what there is to save is saved now.
      (void)rt_.prefs().Save();
      break;
    case HostEvent::Kind::kRedraw:
      redraw_ = true;
      break;
    case HostEvent::Kind::kQuit:
      // Said at once, as a platform ending the process would not wait for the next frame.
      if (!quit_) (void)rt_.prefs().Save();
      quit_ = true;
      break;
  }
}

void FrameLoop::Pause() {
  if (rt_.paused()) return;
  rt_.Pause();  // saves the store, holds the sound
  host_.Paused();
}

void FrameLoop::Resume() {
  if (!rt_.paused()) return;  // a window restored from maximised was never away
  rt_.Resume();
  clock_.Restart();
  host_.Resumed();
}

void FrameLoop::Do(HostKey key) {
  switch (key) {
    case HostKey::kPageLeft:
      fingers_.QueueSwipe(true);
      break;
    case HostKey::kPageRight:
      fingers_.QueueSwipe(false);
      break;
    case HostKey::kBack:
      Back();
      break;
    case HostKey::kScreenshot:
      screenshotWanted_ = true;
      break;
    case HostKey::kQuit:
      quit_ = true;
      break;
  }
}

void FrameLoop::Back() {
  const std::uint64_t before = LiveUi(rt_);
  const Ref<Panel> pressed = BackAction::Press(rt_);
  const Panel* panel = pressed.TryGetT();
  if (panel == nullptr) {
    host_.BackDone(false);
  } else if (panel->gameObject().parent().IsValid()) {
    host_.BackDone(true);  // it closed a panel
  } else {
    backFrom_ = before;  // the game's own Back: a screen back, or nothing at the first one
  }
}

void FrameLoop::Step() {
  const double dt = clock_.Tick();
  host_.ReadAccelerometer(rt_, dt);
  fingers_.BeginFrame(dt);
  rt_.Step(dt);
  fingers_.EndFrame();
  watches_.Report(rt_);
  host_.AfterStep(rt_);
}

bool FrameLoop::Draw() {
  const bool changed = drawer_.Prepare(rt_);
  if (!changed && !redraw_ && !screenshotWanted_) return false;
  redraw_ = false;
  // The drawer clears what it paints itself: a frame painted in part leaves the rest be.
  drawer_.Paint();
  if (screenshotWanted_) SaveScreenshot();
  window_.Present(drawer_.outputPart());
  return true;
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
