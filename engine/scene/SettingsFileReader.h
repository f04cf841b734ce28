#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace wp {

class AssetLibrary;
class ClassRegistry;
class SettingsObject;
struct ClassInfo;

/// Reads a settings file, {"class": "StepCounterConfig", "name": ..., fields...}, into a new
/// instance of `expected`; the name defaults to the file's stem. Faults inside the file throw
/// SceneError naming the file, one line per fault; a file of another class throws FieldError,
/// since the fault is the referring field's.
[[nodiscard]] std::shared_ptr<SettingsObject> ReadSettingsFile(const std::filesystem::path& file,
                                                               const ClassInfo& expected,
                                                               const ClassRegistry& classes,
                                                               AssetLibrary& assets);

}  // namespace wp
