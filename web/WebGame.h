#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/FrameClock.h"
#include "app/GameSession.h"
#include "app/ValuePath.h"
#include "engine/platform/sdl/FrameDrawer.h"
#include "engine/platform/sdl/GameWindow.h"
#include "engine/platform/sdl/TouchInput.h"
#include "engine/platform/web/BrowserBack.h"
#include "engine/platform/web/BrowserStorage.h"
#include "engine/platform/web/DeviceMotion.h"
#include "engine/platform/web/PageLifecycle.h"

namespace wp::web {

/// The game in the page, with the window's drawing, touch and sound: one Frame() per animation
/// frame of the browser. The first frames wait for the saved game to come out of IndexedDB; then
/// the scene loads and runs.
class WebGame {
 public:
  /// Where the page's files sit: the packed assets, and the folder kept in IndexedDB.
  static constexpr const char* kAssets = "/Assets";
  static constexpr const char* kSaveFolder = "/wanderpet";
  /// The values logged whenever they change, as `play --watch` does, so the console (and the
  /// browser tests) follow the game.
  static constexpr const char* kWatches[] = {"GameLogic.gameState", "GameLogic.Steps",
                                             "Button_Functions.SplashscreenExit.activeInHierarchy",
                                             "Button_Functions.infoScreen.active"};

  WebGame();
  WebGame(const WebGame&) = delete;
  WebGame& operator=(const WebGame&) = delete;

  /// One animation frame.
  void Frame();

 private:
  void Start();
  void Step();
  void HandleEvents();
  void Draw();
  void ReportWatches();
  void Hide();
  void Show();

  BrowserStorage storage_;
  DeviceMotion motion_;
  std::unique_ptr<app::GameSession> session_;
  std::unique_ptr<sdl::GameWindow> window_;
  std::unique_ptr<sdl::FrameDrawer> drawer_;
  std::unique_ptr<sdl::TouchInput> touch_;
  std::unique_ptr<PageLifecycle> lifecycle_;
  std::unique_ptr<BrowserBack> back_;
  std::vector<app::ValuePath> watches_;
  std::vector<std::string> shown_;
  app::FrameClock clock_;
  bool wasDirty_ = false;
  bool failed_ = false;
};

}  // namespace wp::web
