#pragma once

#include "engine/core/Component.h"

namespace wp {

/// The opacity 0..1 of its object and everything beneath it.
class FadeGroup final : public Component {
  WP_REFLECTED_CLASS()
 public:
  float alpha = 1;
};

}  // namespace wp
