#pragma once

#include <string_view>

#include "engine/core/Ref.h"

namespace wp {

struct ReferenceContext;

/// The object at "Root/Child/Grandchild" from the top level; throws FieldError when there is
/// none, or when the context has no scene (a settings file refers to nothing in one).
[[nodiscard]] ObjectRef FindObjectPath(std::string_view path, const ReferenceContext& context);

}  // namespace wp
