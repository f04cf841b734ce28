#pragma once

#include "engine/core/Component.h"

namespace wp {

/// A UI slider whose value 0..1 is drawn as a fill over its track: from the left, or from the
/// bottom when vertical. Nothing clamps the value; 1.01 shows full.
class Bar final : public Component {
  WP_REFLECTED_CLASS()
 public:
  float value = 0;
  Color fillColor{1, 1, 1, 1};
  Color trackColor{0.1F, 0.1F, 0.14F, 0.55F};  ///< the whole bar's length behind the fill
  bool vertical = false;                       ///< fills upwards, as a chart's column does
};

}  // namespace wp
