#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Component.h"

namespace wp {

/// A sound player held for the scene.
class AudioSource final : public Component {
  WP_REFLECTED_CLASS()
 public:
  ClipRef clip;
  float volume = 1;
  bool loop = false;
};

}  // namespace wp
