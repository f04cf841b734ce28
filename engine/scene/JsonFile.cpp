/*
 * Loads a whole file and parses it from memory, turning a failure of either step into a SceneError
 * that starts with the file's name.
 */
#include "engine/scene/JsonFile.h"

#include <string>

#include "engine/core/FileBytes.h"
#include "engine/core/JsonText.h"
#include "engine/scene/JsonLocation.h"
#include "engine/scene/SceneError.h"

namespace wp {

nlohmann::ordered_json ReadJsonFile(const std::filesystem::path& file) {
  const FileBytes read = FileBytes::Read(file);
  if (read.status != FileBytes::Status::kRead)
    throw SceneError(file.string() + ": " + read.failure);
  nlohmann::ordered_json doc;
  if (const auto fault = ParseJsonText(read.bytes, doc)) {
    // The offset counts from 0 and PositionOfByte from 1, so offset 0 becomes byte 1.
    const TextPosition at = PositionOfByte(read.bytes, fault->offset + 1);
    throw SceneError(file.string() + ":" + std::to_string(at.line) + ":" +
                     std::to_string(at.column) + ": " + fault->what);
  }
  return doc;
}

}  // namespace wp
