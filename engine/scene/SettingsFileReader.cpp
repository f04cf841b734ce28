/*
 * Reads one settings file into a new settings object, gathering faults so that a single exception
 * can carry them all. A document of the wrong form or class ends the reading at once; after that
 * every key is tried, and the object is returned only if no error was reported.
 */
#include "engine/scene/SettingsFileReader.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Quoted.h"
#include "engine/core/SettingsObject.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/JsonFile.h"
#include "engine/scene/JsonLocation.h"
#include "engine/scene/ReportedField.h"
#include "engine/scene/SceneDiagnostics.h"
#include "engine/scene/SceneError.h"

namespace wp {

namespace {

// The errors are joined by line breaks with none at the end, one error per line, which is the form
// SceneDiagnostics::AddErrorLines takes.
[[noreturn]] void Refuse(const SceneReport& report) {
  std::string message;
  for (const std::string& line : report.errors) {
    if (!message.empty()) message += '\n';
    message += line;
  }
  throw SceneError(message);
}

}  // namespace

std::shared_ptr<SettingsObject> ReadSettingsFile(const std::filesystem::path& file,
                                                 const ClassInfo& expected,
                                                 const ClassRegistry& classes,
                                                 AssetLibrary& assets) {
  // A file that cannot be opened or parsed throws straight through to the caller, as no report
  // exists yet.
  const nlohmann::ordered_json doc = ReadJsonFile(file);
  SceneDiagnostics report(file.string());
  if (!doc.is_object()) {
    report.Error("", "expected a JSON object with a \"class\" and fields");
    Refuse(report.report());
  }
  const auto cls = doc.find("class");
  if (cls == doc.end() || !cls->is_string()) {
    report.Error("/class", "expected the settings class name");
    Refuse(report.report());
  }
  const std::string className = cls->get<std::string>();
  // The names must match exactly, so even a class derived from `expected` is refused. A name the
  // registry does not know is a fault of this file; a known but different class is thrown as
  // FieldError for the field that refers here.
  if (className != expected.name) {
    if (classes.Find(className) == nullptr) {
      report.Error("/class", "unknown settings class " + Quoted(className));
      Refuse(report.report());
    }
    throw FieldError(Quoted(file.string()) + " holds a " + className + ", not a " + expected.name);
  }

  std::shared_ptr<SettingsObject> object = expected.createSettings();
  // Set before the keys are read, so that a "name" in the file replaces it: Steps.json gives
  // "Steps" by default.
  object->name = file.stem().string();
  // Nothing in a scene exists for a settings file: it is shared by every scene.
  const ReferenceContext context{nullptr, &assets};
  for (const auto& [key, value] : doc.items()) {
    if (key == "class") continue;
    if (key == "name") {
      try {
        object->name = JsonString(value);
      } catch (const FieldError& e) {
        report.Error(JsonChild("", key), e.what());
      }
      continue;
    }
    ReadReportedField(*object, key, value, "", context, report);
  }
  // The object checks its own values only when every field was read. A field that failed would
  // still hold its default, and could bring a second, misleading fault.
  if (!report.HasErrors()) {
    for (const SettingsObject::Fault& fault : object->Faults()) {
      report.Error(JsonChild("", fault.field), fault.fault);
    }
  }
  if (report.HasErrors()) Refuse(report.report());
  return object;
}

}  // namespace wp
