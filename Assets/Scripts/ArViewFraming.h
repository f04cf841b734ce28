#pragma once

#include "Assets/Scripts/GameLogic.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

/// Frames the scene camera for the camera view: while the view is on in the AR screen the
/// camera stands at `arPosition` and sees `arFieldOfView` degrees, so that the whole spawn box
/// shows between the clean-up card and the camera buttons; otherwise it is as the scene gave it. It
/// moves at once, as the camera image comes and goes at once, so a piece never drifts on the
/// screen.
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
  float restFieldOfView_ = 60;
};

}  // namespace game
