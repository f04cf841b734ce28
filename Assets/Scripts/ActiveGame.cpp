/*
 * Describes a class to the engine by its name alone, without scene fields.
 */
#include "Assets/Scripts/ActiveGame.h"

#include "engine/core/ClassBuilder.h"

namespace game {

const wp::ClassInfo& ActiveGame::StaticClass() {
  static const wp::ClassInfo info = wp::ClassBuilder<ActiveGame>("ActiveGame").Build();
  return info;
}

}  // namespace game
