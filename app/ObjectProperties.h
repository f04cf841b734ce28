#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

namespace wp {
class GameObject;
}

namespace wp::app {

/// Whether `name` is one of the object properties a PATH can read.
[[nodiscard]] bool IsObjectProperty(std::string_view name);

/// The property's value: active, activeInHierarchy, name, position, localPosition, rotation
/// ([x, y, z, w]), localScale, opacity (of its fade group; 1 when none), color (of its sprite,
/// image or renderer's material), text (of its label), value (of its bar), sprite (name of the
/// sprite its sprite or image shows). null when the object has no such part.
[[nodiscard]] nlohmann::json ObjectProperty(GameObject& object, std::string_view name);

}  // namespace wp::app
