#include "engine/scene/ComponentDataReader.h"

#include "engine/core/Button.h"
#include "engine/core/Scene.h"
#include "engine/scene/ButtonBindingReader.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/JsonLocation.h"
#include "engine/scene/ObjectTreeReader.h"
#include "engine/scene/SceneDiagnostics.h"
#include "engine/scene/SceneError.h"

namespace wp {

namespace {

bool IsListField(FieldType type) {
  return type == FieldType::kObjectList || type == FieldType::kSpriteList ||
         type == FieldType::kMaterialList;
}

}  // namespace

void ComponentDataReader::Read(const PendingComponent& pending) {
  Component& component = *scene_.TryComponent(pending.component);
  const ClassInfo& cls = component.Class();
  const ReferenceContext context{&scene_, &assets_, pending.inTemplate};
  for (const auto& [key, value] : pending.fields->items()) {
    const std::string at = JsonChild(pending.location, key);
    if (&cls == &Button::StaticClass() && key == "onClick") {
      static_cast<Button&>(component).bindings =
          ButtonBindingReader(context, classes_, report_).Read(value, at);
      continue;
    }
    const FieldInfo* field = cls.FindField(key);
    if (field == nullptr) {
      report_.Error(pending.location, "unknown field '" + key + "' on " + cls.name);
      continue;
    }
    try {
      ReadField(*field, component, nlohmann::json(value), context);
    } catch (const FieldError& e) {
      report_.Error(at, cls.name + "." + key + ": " + e.what());
    } catch (const SceneError& e) {
      // A settings file with faults of its own: they name that file.
      report_.AddErrorLines(e.what());
    }
  }
  if (!cls.engine) WarnEmpty(cls, *pending.fields, pending.location);
}

void ComponentDataReader::WarnEmpty(const ClassInfo& cls, const nlohmann::ordered_json& fields,
                                    const std::string& at) {
  for (const FieldInfo& field : cls.fields) {
    if (!IsReferenceField(field.type)) continue;
    const std::string fieldAt = JsonChild(at, field.name);
    const std::string named = cls.name + "." + field.name;
    const auto it = fields.find(field.name);
    if (it == fields.end() || it->is_null()) {
      report_.Warning(fieldAt, named + " is empty");
    } else if (IsListField(field.type) && it->is_array()) {
      for (std::size_t i = 0; i < it->size(); ++i) {
        if ((*it)[i].is_null()) {
          report_.Warning(JsonChild(fieldAt, i), named + "[" + std::to_string(i) + "] is empty");
        }
      }
    }
  }
}

}  // namespace wp
