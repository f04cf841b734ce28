#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Ref.h"

namespace wp {

/// The one argument an operation may take.
enum class ArgType { kNone, kInt, kFloat, kString, kObject };

[[nodiscard]] std::string_view ArgTypeName(ArgType type);

using OpArg = std::variant<std::monostate, int, float, std::string, ObjectRef>;

}  // namespace wp
