#pragma once

#include "engine/core/Component.h"

namespace game {

/// A marker the scene may attach to objects; it has no fields and does nothing.
class Explore final : public wp::Component {
  WP_REFLECTED_CLASS()
};

}  // namespace game
