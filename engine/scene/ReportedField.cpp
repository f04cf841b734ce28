/*
 * Reads one field into an instance and turns a FieldError or SceneError into a report, so the
 * caller can go on with the next key.
 */
#include "engine/scene/ReportedField.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Quoted.h"
#include "engine/core/Reflected.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/JsonLocation.h"
#include "engine/scene/SceneDiagnostics.h"
#include "engine/scene/SceneError.h"

namespace wp {

void ReadReportedField(Reflected& instance, const std::string& key,
                       const nlohmann::ordered_json& value, const std::string& at,
                       const ReferenceContext& context, SceneDiagnostics& report) {
  const ClassInfo& cls = instance.Class();
  const FieldInfo* field = cls.FindField(key);
  if (field == nullptr) {
    report.Error(at, "unknown field " + Quoted(key) + " on " + cls.name);
    return;
  }
  try {
    // A copy, because the location set next belongs to this field alone while the caller's context
    // serves many.
    ReferenceContext parts = context;
    parts.ReportPartsTo(report, JsonChild(at, key));
    // Field readers take plain json, which sorts object keys, so the file's key order is lost from
    // here on.
    ReadField(*field, instance, nlohmann::json(value), parts);
  } catch (const FieldError& e) {
    report.Error(JsonChild(at, key), cls.name + "." + key + ": " + e.what());
  } catch (const SceneError& e) {
    // Added without this field's location, as the text of a SceneError from ReadJsonFile already
    // names its file.
    report.AddErrorLines(e.what());
  }
}

}  // namespace wp
