#pragma once

#include <cstddef>
#include <memory>
#include <ostream>
#include <vector>

#include "app/FrameLoop.h"
#include "app/GameSession.h"
#include "app/LoopHost.h"
#include "app/StartGame.h"
#include "app/ValuePath.h"
#include "engine/platform/sdl/AssetCheck.h"
#include "engine/platform/sdl/GameWindow.h"

namespace wp::app {

/// StartGame's boot taken one step at a time, for a host that must not hold its thread for the
/// whole of it: the page runs a step an animation frame, so that the browser paints and answers
/// a touch between them. The steps, in order: the session, the watched values, the scene file
/// read, the scene built (its objects, then its components' fields a number at a time), its
/// pictures tried a few files at a time, the window, the sound, the start phase,
/// the first frame's pictures one at a time, the first frame. A step that fails tells it on
/// `err`, as StartGame does, and ends the boot without a game.
class GameBoot {
 public:
  GameBoot(GameSetup setup, LoopHost& host);

  /// The next step; true once the boot is over, with a game or without one.
  bool Step(std::ostream& err);
  /// What came of the boot, once Step said it was over.
  [[nodiscard]] Boot Take();

 private:
  enum class Stage {
    kSession,
    kWatches,
    kSceneFile,
    kScene,
    kPictures,
    kWindow,
    kSound,
    kStart,
    kFirstFramePictures,
    kFirstFrame,
    kDone
  };
  enum class Outcome {
    kNext,   ///< the stage is done
    kAgain,  ///< the stage goes on at the next step
    kStop,   ///< the boot ends here without a game (`boot_.status` set)
  };
  /// How many of the first frame's pictures a step makes: one full-screen drawing rasterised
  /// takes tens of milliseconds on a phone.
  static constexpr int kPicturesAStep = 1;
  /// How many components' fields a step reads into the scene.
  static constexpr std::size_t kComponentsAStep = 150;
  /// How many picture files a step tries before the window opens.
  static constexpr std::size_t kFilesAStep = 16;

  Outcome Run(Stage stage, std::ostream& err);

  GameSetup setup_;
  LoopHost& host_;
  Stage next_ = Stage::kSession;
  // As RunningGame's: the loop goes before the scene, and both before the window.
  std::unique_ptr<sdl::GameWindow> window_;
  std::unique_ptr<GameSession> session_;
  std::vector<ValuePath> watches_;
  std::unique_ptr<sdl::AssetCheck> check_;
  std::unique_ptr<FrameLoop> loop_;
  Boot boot_;
};

}  // namespace wp::app
