/*
 * Builds JSON pointers one step at a time and turns byte counts into lines and columns for
 * messages.
 */
#include "engine/scene/JsonLocation.h"

#include <algorithm>

namespace wp {

std::string JsonChild(std::string_view at, std::string_view key) {
  std::string child(at);
  child += '/';
  // One pass over the key keeps inserted tildes from being escaped again: "a/b~c" becomes
  // "a~1b~0c".
  for (const char c : key) {
    if (c == '~') {
      child += "~0";
    } else if (c == '/') {
      child += "~1";
    } else {
      child += c;
    }
  }
  return child;
}

std::string JsonChild(std::string_view at, std::size_t index) {
  return std::string(at) + '/' + std::to_string(index);
}

std::string_view ShownLocation(std::string_view at) {
  return at.empty() ? std::string_view("/") : at;
}

TextPosition PositionOfByte(std::string_view text, std::size_t byte) {
  // Bytes 0 and 1 both mean the first character, and counts past the end stop just after the last.
  const std::size_t index = std::min(byte == 0 ? 0 : byte - 1, text.size());
  const std::string_view before = text.substr(0, index);
  const auto lineStart = before.rfind('\n');
  const std::size_t line =
      1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
  const std::size_t column = lineStart == std::string_view::npos ? index + 1 : index - lineStart;
  return {line, column};
}

}  // namespace wp
