/*
 * Brings a fresh session of the main scene to a named screen by pressing real buttons from the
 * splash on. A table holds the route to each screen, and Visit walks one route, stepping frames
 * after each press, then hands the session to the caller. A button that is absent or hidden when
 * its turn comes ends the tour with an exception.
 */
#include "app/ScreenTour.h"

#include <stdexcept>

#include "Assets/Scripts/GameLogic.h"
#include "app/Paths.h"
#include "engine/platform/headless/TestPatternCameraService.h"
#include "engine/widgets/Button.h"

namespace wp::app {
namespace {

constexpr const char* kStart = "UI/Splash/StartButton";
constexpr const char* kWelcomeClose = "UI/Welcome/CloseButton";
// The other information screens open from the info screen.
constexpr const char* kInfo = "UI/Menu/InfoButton";

// Steps game time without waiting for real time. The default 45 frames make 0.75 s, which outlasts
// a half-second fade.
void Settle(Runtime& rt, int frames = ScreenTour::kSettleFrames) {
  for (int i = 0; i < frames; ++i) rt.Step(1.0 / 60.0);
}

}  // namespace

const std::vector<ScreenTour::Screen>& ScreenTour::Screens() {
  // Each route is complete from the splash, not a continuation of the entry above. Order matters,
  // since a button must be active by the time it is pressed. The table is built once and lives on,
  // so references into it stay valid.
  static const std::vector<Screen> screens = {
      {"splash", {}},
      {"welcome", {kStart}},
      {"home", {kStart, kWelcomeClose}},
      {"steps",
       {kStart, kWelcomeClose, "UI/Nav/StepsButton", "UI/Tutorials/Step_Tutorial/CloseButton"}},
      {"ar",
       {kStart, kWelcomeClose, "UI/Nav/ARButton", "UI/Tutorials/AR_Tutorial/CloseButton",
        "UI/ARScreen/ARStart"}},
      {"explore",
       {kStart, kWelcomeClose, "UI/Nav/ExploreButton", "UI/Tutorials/Explore_Tutorial/CloseButton"},
       true},
      {"skins",
       {kStart, kWelcomeClose, "UI/Menu/SkinsButton",
        "UI/Tutorials/Character_Tutorial/CloseButton"}},
      {"info", {kStart, kWelcomeClose, kInfo}},
      {"how-to-play", {kStart, kWelcomeClose, kInfo, "UI/Overlays/InfoScreen/HowToPlayButton"}},
      {"quorvale", {kStart, kWelcomeClose, kInfo, "UI/Overlays/InfoScreen/QuorvaleButton"}},
      {"credits", {kStart, kWelcomeClose, kInfo, "UI/Overlays/InfoScreen/CreditsButton"}},
  };
  return screens;
}

// The name must match exactly; an unknown one throws, so the reference returned is always to a
// table entry.
const ScreenTour::Screen& ScreenTour::Find(const std::string& name) {
  for (const Screen& s : Screens()) {
    if (s.name == name) return s;
  }
  throw std::invalid_argument("no screen named " + name);
}

std::unique_ptr<GameSession> ScreenTour::Visit(const Screen& screen) {
  SessionOptions options;
  options.assetsRoot = AssetsRoot();
  options.scene = MainScene();
  options.today = "20261223";
  auto session = std::make_unique<GameSession>(options);
  Runtime& rt = session->runtime();
  // The software pattern has a new image every frame; a live source would come when it can.
  rt.SetCameras(std::make_unique<TestPatternCameraService>());
  session->LoadScene();
  // The flag is set after loading, when the object exists, and before the start phase, so that
  // starting code already finds it set.
  if (screen.companion) {
    rt.scene().FindObject("Game")->GetComponent<game::GameLogic>()->npcToggle = true;
  }
  rt.StartPhase();
  Settle(rt);
  for (const std::string& path : screen.presses) {
    const ObjectRef button = rt.scene().FindObject(path);
    if (!button.IsValid())
      throw std::invalid_argument("the tour to " + screen.name + ": no " + path);
    // A button that is not live is not there for the player either: the tour is out of date.
    if (!button->activeInHierarchy()) {
      throw std::invalid_argument("the tour to " + screen.name + ": " + path + " is hidden");
    }
    // The press goes straight to the widget; no touch is sent through the input.
    button->GetComponent<Button>()->Press();
    Settle(rt);
  }
  // 300 frames are 5 s more. The splash, with no presses, gets 45 + 300 = 345 frames in all.
  Settle(rt, ScreenTour::kRestFrames);
  session->log().Take();
  return session;
}

}  // namespace wp::app
