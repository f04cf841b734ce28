/*
 * Names the camera's view angle, clip distances and background for scene data, in class
 * information built once at the first call. TapPicker looks the camera up by this type and takes
 * its fieldOfView for tap rays.
 */
#include "engine/widgets/Camera.h"

#include "engine/core/ClassBuilder.h"

namespace wp {

const ClassInfo& Camera::StaticClass() {
  static const ClassInfo info = ClassBuilder<Camera>("Camera")
                                    .EngineClass()
                                    .Field("fieldOfView", &Camera::fieldOfView)
                                    .Field("nearClip", &Camera::nearClip)
                                    .Field("farClip", &Camera::farClip)
                                    .Field("background", &Camera::background)
                                    .Build();
  return info;
}

}  // namespace wp
