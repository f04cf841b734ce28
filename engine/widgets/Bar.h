#pragma once

#include "engine/core/Component.h"

namespace wp {

/// A UI slider whose value 0..1 is drawn as a fill. Nothing clamps the value; 1.01 shows full.
class Bar final : public Component {
  WP_REFLECTED_CLASS()
 public:
  float value = 0;
  Color fillColor{1, 1, 1, 1};
};

}  // namespace wp
