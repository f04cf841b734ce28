#pragma once

#include "Assets/Scripts/AR_Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/widgets/TextLabel.h"

namespace game {

/// Tells the player what the camera view shows when it is not the camera: while the view is
/// on, `notice` says so, and over a stand-in picture (no camera, or the camera refused)
/// `tryAgain` offers to ask for the camera again.
class CameraNotice final : public wp::Component {
  WP_REFLECTED_CLASS()
 public:
  /// The line over a stand-in picture.
  static constexpr const char* kNoCamera = "No camera: trash shows over a picture instead";
  /// The line over the test pattern asked for (`--camera test`).
  static constexpr const char* kTestPattern = "Test pattern";

  wp::Ref<AR_Camera> arCamera;
  wp::Ref<wp::TextLabel> notice;
  wp::ObjectRef tryAgain;

  void Update() override;
  /// Asks for the camera again (the "Try again" button).
  void TryAgain();
};

}  // namespace game
