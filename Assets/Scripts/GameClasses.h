#pragma once

namespace wp {
class ClassRegistry;
}

namespace game {

/// Adds every component and settings class of the game to a registry.
void RegisterGameClasses(wp::ClassRegistry& registry);

}  // namespace game
