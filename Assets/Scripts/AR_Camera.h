#pragma once

#include "engine/core/CameraFeed.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

/// Shows the device camera on `img`: at start it makes the feed, puts it on the own material of
/// img's renderer and sets it running. The feed then runs for the rest of the game; whether it
/// is seen depends only on whether img is live.
class AR_Camera final : public wp::Component {
  WP_REFLECTED_CLASS()
 public:
  /// The scene object whose renderer shows the feed.
  wp::ObjectRef img;

  void Start() override;

  /// The feed made at start; nullptr before (tests read it).
  [[nodiscard]] const wp::CameraFeed* webCamForTest() const { return webCam; }

 private:
  /// Owned by the runtime, which pulls it every frame.
  wp::CameraFeed* webCam = nullptr;
};

}  // namespace game
