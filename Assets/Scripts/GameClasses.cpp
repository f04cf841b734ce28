#include "Assets/Scripts/GameClasses.h"

#include "engine/core/ClassRegistry.h"

namespace game {

void RegisterGameClasses(wp::ClassRegistry& registry) { (void)registry; }

}  // namespace game
