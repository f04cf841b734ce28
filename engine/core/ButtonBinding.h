#pragma once

#include "engine/core/OpArg.h"
#include "engine/core/Ref.h"

namespace wp {

struct OperationInfo;

/// A scene-file binding of a button: an operation of a target component with a fixed argument.
struct ButtonBinding {
  ComponentRefBase target;
  const OperationInfo* operation = nullptr;
  OpArg arg;
};

}  // namespace wp
