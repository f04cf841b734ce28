#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace wp {

class Reflected;
class SceneDiagnostics;
class ReferenceContext;

/// Sets the field `key` of `instance` from its data, as scene and settings files give it under
/// the location `at`. An unknown key is reported at `at`; a value that does not fit, at the
/// field's own location as "Class.field: fault"; a settings file with faults of its own, by the
/// lines that name that file.
void ReadReportedField(Reflected& instance, const std::string& key,
                       const nlohmann::ordered_json& value, const std::string& at,
                       const ReferenceContext& context, SceneDiagnostics& report);

}  // namespace wp
