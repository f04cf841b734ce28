#include "engine/widgets/Panel.h"

#include "engine/core/ClassBuilder.h"

namespace wp {

const ClassInfo& Panel::StaticClass() {
  static const ClassInfo info =
      ClassBuilder<Panel>("Panel").EngineClass().Field("closeButton", &Panel::closeButton).Build();
  return info;
}

}  // namespace wp
