#include "engine/widgets/AudioSource.h"

#include "engine/core/ClassBuilder.h"

namespace wp {

const ClassInfo& AudioSource::StaticClass() {
  static const ClassInfo info = ClassBuilder<AudioSource>("AudioSource")
                                    .EngineClass()
                                    .Field("clip", &AudioSource::clip)
                                    .Field("volume", &AudioSource::volume)
                                    .Field("loop", &AudioSource::loop)
                                    .Build();
  return info;
}

}  // namespace wp
