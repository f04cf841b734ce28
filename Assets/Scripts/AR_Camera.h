#pragma once

#include "engine/core/CameraFeed.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

/// Shows the device camera on `img`: at start it makes the feed and puts it on the own
/// material of img's renderer. The camera runs only while img is live, so it is never on while
/// nobody sees its picture (nor while the game is paused, which the runtime sees to).
class AR_Camera final : public wp::Component {
  WP_REFLECTED_CLASS()
 public:
  /// The scene object whose renderer shows the feed.
  wp::ObjectRef img;

  void Start() override;
  void Update() override;

  /// The feed made at start; nullptr before.
  [[nodiscard]] wp::CameraFeed* feed() const { return webCam; }

 private:
  /// Owned by the runtime, which pulls it every frame.
  wp::CameraFeed* webCam = nullptr;
};

}  // namespace game
