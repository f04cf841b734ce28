#pragma once

#include <string_view>

#include "engine/core/Ref.h"

namespace wp {

class ReferenceContext;

/// The object at "Root/Child/Grandchild" from the top level; throws FieldError when there is
/// none, or when the context has no scene (a settings file refers to nothing in one).
[[nodiscard]] ObjectRef FindObjectPath(std::string_view path, const ReferenceContext& context);

/// An object path as FindObjectPath takes it, or null for the empty handle; anything else
/// throws FieldError. Json is nlohmann::json or ordered_json.
template <class Json>
[[nodiscard]] ObjectRef JsonObjectPath(const Json& value, const ReferenceContext& context);

}  // namespace wp
