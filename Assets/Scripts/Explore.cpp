/*
 * Gives the engine the name of a marker class without any fields.
 */
#include "Assets/Scripts/Explore.h"

#include "engine/core/ClassBuilder.h"

namespace game {

const wp::ClassInfo& Explore::StaticClass() {
  static const wp::ClassInfo info = wp::ClassBuilder<Explore>("Explore").Build();
  return info;
}

}  // namespace game
