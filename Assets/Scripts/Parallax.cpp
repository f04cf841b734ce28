/*
 * Describes the two fields to the engine by name; the description is built on the first call and
 * returned again afterwards.
 */
#include "Assets/Scripts/Parallax.h"

#include "engine/core/ClassBuilder.h"

namespace game {

const wp::ClassInfo& Parallax::StaticClass() {
  static const wp::ClassInfo info = wp::ClassBuilder<Parallax>("Parallax")
                                        .Field("move", &Parallax::move)
                                        .Field("moveAnchor", &Parallax::moveAnchor)
                                        .Build();
  return info;
}

}  // namespace game
