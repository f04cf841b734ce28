/*
 * Turns the field of view and the screen's shape into the half-height tangent of the view.
 */
#include "engine/widgets/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ClassBuilder.h"
#include "engine/core/LogicalScreen.h"
#include "engine/core/Rotation.h"

namespace wp {

float Camera::TallerBy(Vec2 screen) {
  constexpr float kSixteenByNine = LogicalScreen::kShortestHeight / LogicalScreen::kWidth;
  // Against a 16:9 ratio of 0.5625, a 1200 by 900 screen gives 0.75 / 0.5625, about 1.33.
  return std::max(1.0F, screen.y / screen.x / kSixteenByNine);
}

float Camera::TanHalfHeight(Vec2 screen) const {
  // The tangent is scaled, not the angle, because visible height grows with the tangent; that
  // keeps the width seen unchanged.
  return std::tan(fieldOfView * kDegToRad * 0.5F) * TallerBy(screen);
}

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
