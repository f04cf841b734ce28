#include "engine/scene/JsonFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "engine/scene/JsonLocation.h"
#include "engine/scene/SceneError.h"

namespace wp {

namespace {

/// nlohmann's text less its own prefix and position, which we give as line:column.
std::string SyntaxFault(const std::string& what) {
  const auto parsing = what.find("syntax error while parsing ");
  if (parsing != std::string::npos) {
    const auto dash = what.find(" - ", parsing);
    if (dash != std::string::npos) return what.substr(dash + 3);
  }
  const auto colon = what.find(": ");
  return colon == std::string::npos ? what : what.substr(colon + 2);
}

}  // namespace

nlohmann::ordered_json ReadJsonFile(const std::filesystem::path& file) {
  // A folder opens on Linux and then reads as nothing.
  std::error_code ignored;
  if (std::filesystem::is_directory(file, ignored)) {
    throw SceneError(file.string() + ": cannot open: " + std::strerror(EISDIR));
  }
  errno = 0;
  std::ifstream in(file, std::ios::binary);
  if (!in) throw SceneError(file.string() + ": cannot open: " + std::strerror(errno));
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) throw SceneError(file.string() + ": cannot open: " + std::strerror(errno));
  try {
    return nlohmann::ordered_json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    const TextPosition at = PositionOfByte(text, e.byte);
    throw SceneError(file.string() + ":" + std::to_string(at.line) + ":" +
                     std::to_string(at.column) + ": syntax error: " + SyntaxFault(e.what()));
  }
}

}  // namespace wp
