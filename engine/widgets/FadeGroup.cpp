/*
 * Makes the opacity settable from scene data as "alpha", through class information built once.
 */
#include "engine/widgets/FadeGroup.h"

#include "engine/core/ClassBuilder.h"

namespace wp {

const ClassInfo& FadeGroup::StaticClass() {
  static const ClassInfo info =
      ClassBuilder<FadeGroup>("FadeGroup").EngineClass().Field("alpha", &FadeGroup::alpha).Build();
  return info;
}

}  // namespace wp
