/*
 * Turns an object path from scene or settings data into a handle, through the context's path index
 * when it has one and by a search of the scene when not. A path that names nothing throws, so an
 * empty handle from JsonObjectPath means that the data said null.
 */
#include "engine/scene/ObjectPath.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Quoted.h"
#include "engine/core/Scene.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/ObjectPathIndex.h"

namespace wp {

ObjectRef FindObjectPath(std::string_view path, const ReferenceContext& context) {
  if (context.scene == nullptr) throw FieldError("a settings file cannot refer to scene objects");
  const ObjectRef found = context.paths != nullptr
                              ? context.paths->Find(path, context.templates)
                              : context.scene->FindObject(path, context.templates);
  if (!found.IsValid()) throw FieldError("no object " + Quoted(path));
  return found;
}

template <class Json>
ObjectRef JsonObjectPath(const Json& value, const ReferenceContext& context) {
  if (value.is_null()) return {};
  if (!value.is_string()) throw FieldError("expected an object path or null");
  return FindObjectPath(value.template get<std::string>(), context);
}

// The template's body is in this source file alone, so each JSON type that callers use needs its
// instantiation here, or the program does not link.
template ObjectRef JsonObjectPath<nlohmann::json>(const nlohmann::json&, const ReferenceContext&);
template ObjectRef JsonObjectPath<nlohmann::ordered_json>(const nlohmann::ordered_json&,
                                                          const ReferenceContext&);

}  // namespace wp
