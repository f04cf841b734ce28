#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/ClassInfo.h"

namespace wp {

class Reflected;
class AssetLibrary;
class Scene;
class ObjectPathIndex;

/// A value that does not fit its field; the text is the fault alone ("expected a number"),
/// the caller adds the file, the location and the field.
class FieldError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Where the references of a field's JSON are looked up.
struct ReferenceContext {
  Scene* scene = nullptr;  ///< object paths, and the components on those objects; none in settings
  AssetLibrary* assets = nullptr;  ///< sprites, clips and settings by path, materials and templates
  /// Object paths may also name template objects: set for references made inside a template.
  bool templates = false;
  /// The scene's paths taken once, while a scene file is read; none: the scene is searched.
  const ObjectPathIndex* paths = nullptr;
};

/// Sets a field from its JSON form, as scene data does (and `sim --set`):
/// integer, number, true/false, string; arrays of 2, 3 or 4 numbers for vectors and colours;
/// an array of integers; an object path or null for a scene object or a component on it;
/// an asset path or name; arrays of those for lists. Throws FieldError on a mismatch.
void ReadField(const FieldInfo& field, Reflected& instance, const nlohmann::json& value,
               const ReferenceContext& context);

/// The JSON form of a field's value as the simulator prints it: floats in their shortest
/// single-precision text, references as their object's name (null when empty or removed),
/// assets as their names, lists and vectors as arrays.
[[nodiscard]] nlohmann::json WriteField(const FieldInfo& field, Reflected& instance);

/// A float as JSON: a whole value prints as an integer (80), any other in the shortest text
/// that reads back as the same single-precision value (0.1, not 0.10000000149011612).
[[nodiscard]] nlohmann::json FloatJson(float value);

/// Whether a field holds a reference (object, component, asset, settings or template).
[[nodiscard]] bool IsReferenceField(FieldType type);

}  // namespace wp
