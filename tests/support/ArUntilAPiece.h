#pragma once

#include <vector>

#include "Assets/Scripts/GameLogic.h"
#include "Assets/Scripts/ScreenState.h"
#include "Assets/Scripts/TrashBehavior.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace wp::testing {

/// The main scene's AR screen started with its camera view on and run until the first piece of
/// trash has come (70 frames): the live pieces then.
inline std::vector<Component*> ArUntilAPiece(Runtime& rt) {
  const auto hub = rt.FindComponent<game::GameLogic>();
  hub->gameState = game::ScreenState::kAR;
  hub->arToggle = true;
  rt.StartPhase();
  for (int i = 0; i < 70; ++i) rt.Step(1.0F / 60.0F);
  return rt.scene().LiveComponents(game::TrashBehavior::StaticClass());
}

}  // namespace wp::testing
