#pragma once

#include <optional>

#include "Assets/Scripts/GameLogic.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

/// Frames the scene camera for the camera view: while the view is on in the AR screen the
/// camera stands at `arPosition` and sees `arFieldOfView` degrees, so that the whole spawn box
/// shows between the clean-up card and the camera buttons; otherwise it is as the scene gave
/// it. It moves at once, as the camera image comes and goes at once, so a piece never drifts
/// on the screen. Where the device tells how it is turned, the camera turns with it from the
/// moment the view came on, so that the trash stays where it spawned in the room; the camera
/// image and the tint, children of the camera, turn along.
class ArViewFraming final : public wp::Component {
  WP_REFLECTED_CLASS()
 public:
  wp::Ref<GameLogic> gameLogic;
  /// Where the camera stands while the camera view is on, in world units.
  wp::Vec3 arPosition{0, 0, 0};
  /// Its vertical field of view then, in degrees.
  float arFieldOfView = 60;

  void Start() override;
  void Update() override;

 private:
  wp::Vec3 restPosition_{0, 0, 0};
  wp::Quat restRotation_{1, 0, 0, 0};
  /// The device's turn when the view came on; none while the view is off.
  std::optional<wp::Quat> turnAtStart_;
  float restFieldOfView_ = 60;
};

}  // namespace game
