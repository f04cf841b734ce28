#pragma once

#include "app/GameSession.h"
#include "app/Paths.h"

namespace wp::testing {

/// The game's main scene as the tests start it: its assets, on a fixed day, so that what a day
/// brings (the date's store keys, a streak) is the same at every run.
inline app::SessionOptions MainSceneOptions() {
  app::SessionOptions options;
  options.assetsRoot = app::AssetsRoot();
  options.scene = app::MainScene();
  options.today = "20261223";
  return options;
}

}  // namespace wp::testing
