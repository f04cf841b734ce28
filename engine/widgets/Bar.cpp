#include "engine/widgets/Bar.h"

#include "engine/core/ClassBuilder.h"

namespace wp {

const ClassInfo& Bar::StaticClass() {
  static const ClassInfo info = ClassBuilder<Bar>("Bar")
                                    .EngineClass()
                                    .Field("value", &Bar::value)
                                    .Field("fillColor", &Bar::fillColor)
                                    .Field("trackColor", &Bar::trackColor)
                                    .Field("vertical", &Bar::vertical)
                                    .Build();
  return info;
}

}  // namespace wp
