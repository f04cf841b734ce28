#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/ValuePath.h"
#include "engine/platform/web/BrowserStorage.h"
#include "engine/platform/web/DeviceMotion.h"
#include "engine/platform/web/FingerTouches.h"

namespace wp::web {

/// The game in the page: one Frame() per animation frame of the browser. The first frames wait
/// for the saved game to come out of IndexedDB; then the scene starts and runs.
class WebGame {
 public:
  /// Where the page's files sit: the packed assets, and the folder kept in IndexedDB.
  static constexpr const char* kAssets = "/Assets";
  static constexpr const char* kSaveFolder = "/wanderpet";

  WebGame(SDL_Window* window, SDL_Renderer* renderer);

  /// One animation frame; `now` in seconds.
  void Frame(double now);

 private:
  void Start(double now);
  void Step(double now);
  void HandleEvents();
  void PressButtonsOnRelease(const std::vector<Touch>& touches);
  void Draw();
  /// Logs the watched values when they change, so a player's console (and the tests) follow the
  /// game.
  void ReportChanges();
  void Save();

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  BrowserStorage storage_;
  DeviceMotion motion_;
  FingerTouches touches_;
  std::unique_ptr<app::GameSession> session_;
  std::vector<app::ValuePath> watches_;
  std::string lastReport_;
  double lastFrame_ = 0;
  bool wasDirty_ = false;
};

}  // namespace wp::web
