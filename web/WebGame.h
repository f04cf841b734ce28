#pragma once

#include <memory>
#include <string>

#include "app/LoopHost.h"
#include "app/SteppedGame.h"
#include "engine/platform/web/BrowserBack.h"
#include "engine/platform/web/BrowserStorage.h"
#include "engine/platform/web/DeviceMotion.h"
#include "engine/platform/web/DeviceOrientation.h"
#include "engine/platform/web/FirstTouchSound.h"
#include "engine/platform/web/HiddenPageWatch.h"
#include "engine/platform/web/PageLifecycle.h"
#include "engine/platform/web/PageScreenReader.h"
#include "engine/platform/web/SingleTab.h"

namespace wp::web {

/// The game in the page: the frame loop run from the browser's animation callback, one Frame()
/// an animation frame, with the page's services: device motion for the accelerometer, the
/// saved game kept in IndexedDB, the page going hidden as going to the background, the
/// browser's Back as a phone's, the sound opened at the first touch, the screen kept awake, one tab
/// at a time, the controls as the page's own buttons and what shows told in its live region, for a
/// screen reader. The first frames wait for this tab to be the one that plays and for the saved
/// game to come out of IndexedDB; then the scene boots, a stage a frame, and runs (SteppedGame).
/// Hidden, the page pauses the game, its sound and camera, saves, and lets the screen dim; shown,
/// it goes on.
class WebGame final : public app::LoopHost {
 public:
  /// Where the page's files sit: the packed assets, and the folder kept in IndexedDB.
  static constexpr const char* kAssets = "/Assets";
  static constexpr const char* kSaveFolder = "/wanderpet";
  /// The values logged whenever they change, as `play --watch` does, so the console (and the
  /// browser tests) follow the game.
  static constexpr const char* kWatches =
      "GameLogic.gameState,GameLogic.Steps,Button_Functions.SplashscreenExit.activeInHierarchy,"
      "Button_Functions.infoScreen.active,TutorialManager.tutorial2.activeInHierarchy,"
      "TutorialManager.tutorial3.activeInHierarchy,"
      "GameLogic.orange,GameLogic.GPoints,PlayerSkins.selectedSkin,"
      "WalkMode.active,TrashBehavior[0].position,ArViewFraming.rotation";
  WebGame();

  /// One animation frame.
  void Frame();

  bool PollEvent(HostEvent& event) override;
  void ReadAccelerometer(Runtime& runtime, double dt) override;
  [[nodiscard]] bool SoundAtBoot() const override { return false; }
  void BeforeStart(Runtime& runtime) override;
  void AfterStep(Runtime& runtime) override;
  void Paused() override;
  void Resumed() override;
  void BackDone(bool wentSomewhere) override { BrowserBack::Done(wentSomewhere); }
  [[nodiscard]] double MillisecondsSinceLaunch() const override;
  [[nodiscard]] std::string LaunchMoment() const override { return "the page was asked for"; }

 private:
  [[nodiscard]] static app::GameSetup Setup();
  void Hide();
  void Show();
  /// Another tab is to play: stops here for good, with everything saved.
  void HandOver();

  BrowserStorage storage_;  ///< read once this tab plays
  SingleTab tab_;
  DeviceMotion motion_;
  DeviceOrientation orientation_;
  std::unique_ptr<app::SteppedGame> game_;  ///< once this tab plays and its saved game is read
  std::unique_ptr<PageLifecycle> lifecycle_;
  std::unique_ptr<BrowserBack> back_;
  std::unique_ptr<PageScreenReader> screenReader_;
  FirstTouchSound sound_;
  HiddenPageWatch hidden_;
  bool handedOver_ = false;
};

}  // namespace wp::web
