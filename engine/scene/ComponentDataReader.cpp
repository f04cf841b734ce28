/*
 * Fills one created component from its stored JSON. Each key is read and reported by itself, so a
 * bad field does not stop the ones after it. The warnings come from a second pass over the same
 * JSON, not over the component's values.
 */
#include "engine/scene/ComponentDataReader.h"

#include "engine/core/Scene.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/JsonLocation.h"
#include "engine/scene/ObjectTreeReader.h"
#include "engine/scene/ReportedField.h"
#include "engine/scene/SceneDiagnostics.h"

namespace wp {

void ComponentDataReader::Read(const PendingComponent& pending) {
  // The component must still exist in the scene, as the result is dereferenced directly.
  Component& component = *scene_.TryComponent(pending.component);
  const ClassInfo& cls = component.Class();
  const ReferenceContext context{&scene_, &assets_, pending.inTemplate, &paths_};
  for (const auto& [key, value] : pending.fields->items()) {
    ReadReportedField(component, key, value, pending.location, context, report_);
  }
  if (!cls.engine) WarnEmpty(cls, *pending.fields, pending.location);
}

void ComponentDataReader::WarnEmpty(const ClassInfo& cls, const nlohmann::ordered_json& fields,
                                    const std::string& at) {
  for (const FieldInfo& field : cls.fields) {
    if (!field.kind().reference) continue;
    const std::string fieldAt = JsonChild(at, field.name);
    const std::string named = cls.name + "." + field.name;
    const auto it = fields.find(field.name);
    // A key left out and an explicit null count alike.
    if (it == fields.end() || it->is_null()) {
      report_.Warning(fieldAt, named + " is empty");
    } else if (field.kind().list && it->is_array()) {
      // For [x, null] the warning names "Class.field[1]" at ".../field/1"; an empty array gives
      // none.
      for (std::size_t i = 0; i < it->size(); ++i) {
        if ((*it)[i].is_null()) {
          report_.Warning(JsonChild(fieldAt, i), named + "[" + std::to_string(i) + "] is empty");
        }
      }
    }
  }
}

}  // namespace wp
