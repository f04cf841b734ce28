#include "Assets/Scripts/GameClasses.h"

#include "Assets/Scripts/ActiveGame.h"
#include "Assets/Scripts/Explore.h"
#include "Assets/Scripts/GameLogic.h"
#include "engine/core/ClassRegistry.h"

namespace game {

void RegisterGameClasses(wp::ClassRegistry& registry) {
  registry.Add(GameLogic::StaticClass());
  registry.Add(ActiveGame::StaticClass());
  registry.Add(Explore::StaticClass());
}

}  // namespace game
