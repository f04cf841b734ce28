#pragma once

#include "engine/core/Ref.h"

namespace wp {

/// A template that can be cloned into the scene: the root of an object tree that is never live.
struct TemplateRef {
  ObjectRef root;
};

}  // namespace wp
