#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

/// The backdrop's layers and their anchor as scene data; it does nothing, and nothing reads it
/// (NewParallax moves the backdrop).
class Parallax final : public wp::Component {
  WP_REFLECTED_CLASS()
 public:
  std::vector<wp::ObjectRef> move;
  wp::ObjectRef moveAnchor;
};

}  // namespace game
