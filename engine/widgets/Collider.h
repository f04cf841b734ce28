#pragma once

#include "engine/core/Component.h"

namespace wp {

/// A box around its object that taps can hit, in the object's local units.
class Collider final : public Component {
  WP_REFLECTED_CLASS()
 public:
  Vec3 center{0, 0, 0};
  Vec3 size{1, 1, 1};
};

}  // namespace wp
