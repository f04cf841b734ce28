#pragma once

#include <memory>
#include <string>

#include "app/FrameLoop.h"
#include "app/GameSession.h"
#include "app/LoopHost.h"
#include "engine/platform/sdl/GameWindow.h"
#include "engine/platform/web/BrowserBack.h"
#include "engine/platform/web/BrowserStorage.h"
#include "engine/platform/web/DeviceMotion.h"
#include "engine/platform/web/PageLifecycle.h"

namespace wp::web {

/// The game in the page: the frame loop run from the browser's animation callback, one Frame()
/// an animation frame, with the page's services: device motion for the accelerometer, the
/// saved game kept in IndexedDB, the page going hidden as going to the background, the
/// browser's Back as a phone's. The first frames wait for the saved game to come out of
/// IndexedDB; then the scene loads and runs.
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

  void ReadAccelerometer(Runtime& runtime, double dt) override;
  void AfterStep(Runtime& runtime) override;
  [[nodiscard]] double MillisecondsSinceLaunch() const override;
  [[nodiscard]] std::string LaunchMoment() const override { return "the page was asked for"; }

 private:
  void Start();
  void Hide();
  void Show();

  BrowserStorage storage_;
  DeviceMotion motion_;
  std::unique_ptr<app::GameSession> session_;
  std::unique_ptr<sdl::GameWindow> window_;
  std::unique_ptr<app::FrameLoop> loop_;
  std::unique_ptr<PageLifecycle> lifecycle_;
  std::unique_ptr<BrowserBack> back_;
  bool wasDirty_ = false;
  bool failed_ = false;
};

}  // namespace wp::web
