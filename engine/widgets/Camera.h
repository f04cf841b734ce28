#pragma once

#include "engine/core/Component.h"

namespace wp {

/// The scene's point of view: a perspective camera at its object, looking down its -z axis.
class Camera final : public Component {
  WP_REFLECTED_CLASS()
 public:
  float fieldOfView = 60;  ///< vertical, in degrees
  float nearClip = 0.3F;
  float farClip = 1000;
  Color background{0, 0, 0, 1};
};

}  // namespace wp
