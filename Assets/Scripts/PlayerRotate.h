#pragma once

#include "Assets/Scripts/GameLogic.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {

/// Stages the mascot for the current screen: every frame its world position, world rotation
/// and uniform local scale move a fraction of the way towards the pose of the screen state.
class PlayerRotate final : public wp::Component {
  WP_REFLECTED_CLASS()
 public:
  /// The mascot's scale on every screen but the camera view, and on the camera view.
  static constexpr float kStageScale = 42.4F;
  static constexpr float kCameraViewScale = 23.8F;

  wp::Ref<GameLogic> gameLogic;
  // The odd decimals are the stored values; kept as they are so saved scenes read the same.
  wp::Vec3 defaultPos{-8.55F, -11.10001F, -3.099997F};  ///< explore
  wp::Vec3 defaultRot{-103.85F, -42.16101F, -29.069F};
  wp::Vec3 state1Pos{-1.07F, -11.10001F, -3.099997F};  ///< steps
  wp::Vec3 state1Rot{-103.85F, 47.827F, -29.069F};
  wp::Vec3 state3Pos{-4.75F, -11.10001F, -3.099997F};  ///< home, AR without the view, overlays
  wp::Vec3 state3Rot{-103.85F, 0, -29.069F};
  wp::Vec3 arPos{0, 0, 0};  ///< the camera view; only the scene gives it a value
  wp::Vec3 arRot{0, 0, 0};
  float moveSpeed = 3;   ///< per second, position and rotation
  float scaleSpeed = 3;  ///< per second, scale

  void Update() override;

 private:
  /// A world position, Euler angles in degrees and a uniform scale to aim at.
  struct Pose {
    wp::Vec3 position;
    wp::Vec3 rotation;
    float scale = kStageScale;
  };
  /// The pose for a screen state, the first match in this order: explore, the camera view,
  /// steps, anything else.
  [[nodiscard]] Pose TargetPose(int gameState, bool cameraView) const;
};

}  // namespace game
