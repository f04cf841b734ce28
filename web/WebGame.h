#pragma once

#include <memory>
#include <string>

#include "app/LoopHost.h"
#include "app/StartGame.h"
#include "engine/platform/web/BrowserBack.h"
#include "engine/platform/web/BrowserStorage.h"
#include "engine/platform/web/DeviceMotion.h"
#include "engine/platform/web/PageLifecycle.h"
#include "engine/platform/web/SingleTab.h"

namespace wp::web {

/// The game in the page: the frame loop run from the browser's animation callback, one Frame()
/// an animation frame, with the page's services: device motion for the accelerometer, the
/// saved game kept in IndexedDB, the page going hidden as going to the background, the
/// browser's Back as a phone's, the screen kept awake, one tab at a time. The first frames wait
/// for this tab to be the one that plays and for the saved game to come out of IndexedDB; then
/// the scene loads and runs. Hidden, the page pauses the game, its sound and camera, saves, and
/// lets the screen dim; shown, it goes on.
class WebGame final : public app::LoopHost {
 public:
  /// Where the page's files sit: the packed assets, and the folder kept in IndexedDB.
  static constexpr const char* kAssets = "/Assets";
  static constexpr const char* kSaveFolder = "/wanderpet";
  /// The values logged whenever they change, as `play --watch` does, so the console (and the
  /// browser tests) follow the game.
  static constexpr const char* kWatches =
      "GameLogic.gameState,GameLogic.Steps,Button_Functions.SplashscreenExit.activeInHierarchy,"
      "Button_Functions.infoScreen.active,TutorialManager.tutorial2.activeInHierarchy";

  WebGame();

  /// One animation frame.
  void Frame();

  bool PollEvent(HostEvent& event) override;
  void ReadAccelerometer(Runtime& runtime, double dt) override;
  void AfterStep(Runtime& runtime) override;
  void Paused() override;
  void Resumed() override;
  [[nodiscard]] double MillisecondsSinceLaunch() const override;
  [[nodiscard]] std::string LaunchMoment() const override { return "the page was asked for"; }

 private:
  void Hide();
  void Show();
  /// Another tab is to play: stops here for good, with everything saved.
  void HandOver();

  BrowserStorage storage_;  ///< read once this tab plays
  SingleTab tab_;
  DeviceMotion motion_;
  std::unique_ptr<app::RunningGame> game_;
  std::unique_ptr<PageLifecycle> lifecycle_;
  std::unique_ptr<BrowserBack> back_;
  bool wasDirty_ = false;
  bool failed_ = false;
  bool handedOver_ = false;
};

}  // namespace wp::web
