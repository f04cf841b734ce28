#include "engine/scene/ObjectPath.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/scene/FieldCodec.h"

namespace wp {

ObjectRef FindObjectPath(std::string_view path, const ReferenceContext& context) {
  if (context.scene == nullptr) throw FieldError("a settings file cannot refer to scene objects");
  const ObjectRef found = context.scene->FindObject(path, context.templates);
  if (!found.IsValid()) throw FieldError("no object '" + std::string(path) + "'");
  return found;
}

}  // namespace wp
