#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace wp {

/// The scene's point of view: a perspective camera at its object, looking down its -z axis.
class Camera final : public Component {
  WP_REFLECTED_CLASS()
 public:
  /// The tangent of half the vertical view on a screen of `screen` pixels. The field of view is
  /// the vertical one on a 16:9 screen or a wider one; a taller screen sees as wide as the 16:9
  /// one and further up and down, so the world fills it at the same size.
  [[nodiscard]] float TanHalfHeight(Vec2 screen) const;
  /// How many times taller than a 16:9 one a screen of `screen` pixels sees; 1 for a 16:9 or
  /// wider one.
  [[nodiscard]] static float TallerBy(Vec2 screen);

  float fieldOfView = 60;  ///< vertical on a 16:9 screen, in degrees
  float nearClip = 0.3F;
  float farClip = 1000;
  Color background{0, 0, 0, 1};
};

}  // namespace wp
