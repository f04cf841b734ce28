/*
 * Builds report lines by joining the file name, the shown form of the location and the text, and
 * appends them in call order. Lines taken from another file's message go in without that prefix.
 */
#include "engine/scene/SceneDiagnostics.h"

#include "engine/scene/JsonLocation.h"

namespace wp {

std::string SceneDiagnostics::Line(std::string_view location, std::string_view text) const {
  std::string line = file_;
  line += ": ";
  line += ShownLocation(location);
  line += ": ";
  line += text;
  return line;
}

void SceneDiagnostics::Error(std::string_view location, std::string_view fault) {
  report_.errors.push_back(Line(location, fault));
}

void SceneDiagnostics::Warning(std::string_view location, std::string_view text) {
  report_.warnings.push_back(Line(location, text));
}

void SceneDiagnostics::AddErrorLines(std::string_view message) {
  while (!message.empty()) {
    const auto end = message.find('\n');
    report_.errors.emplace_back(message.substr(0, end));
    // Without a further newline the rest becomes empty and the loop ends; "a\nb\n" gives two
    // errors, not a third empty one.
    message = end == std::string_view::npos ? std::string_view{} : message.substr(end + 1);
  }
}

}  // namespace wp
