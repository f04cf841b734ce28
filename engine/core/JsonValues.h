#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace wp {

// Plain values from their JSON forms, for fields, transforms, materials and button arguments.
// Each throws FieldError naming what was expected. Json is nlohmann::json or ordered_json.

/// An integer; a number with a fraction is refused.
template <class Json>
[[nodiscard]] int JsonInt(const Json& value);
/// Any number.
template <class Json>
[[nodiscard]] float JsonFloat(const Json& value);
template <class Json>
[[nodiscard]] bool JsonBool(const Json& value);
template <class Json>
[[nodiscard]] std::string JsonString(const Json& value);
/// [x, y].
template <class Json>
[[nodiscard]] Vec2 JsonVec2(const Json& value);
/// [x, y, z].
template <class Json>
[[nodiscard]] Vec3 JsonVec3(const Json& value);
/// [r, g, b, a], or [r, g, b] with alpha 1.
template <class Json>
[[nodiscard]] Color JsonColor(const Json& value);

/// A float as JSON: a whole value prints as an integer (80), any other in the shortest text
/// that reads back as the same single-precision value (0.1, not 0.10000000149011612).
[[nodiscard]] nlohmann::json FloatJson(float value);

}  // namespace wp
