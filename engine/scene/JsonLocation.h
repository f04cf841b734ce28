#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace wp {

/// The JSON pointer one step below `at` (such as /objects/0/components/GameLogic), with the
/// key escaped as pointers want it ("~" as "~0", "/" as "~1").
[[nodiscard]] std::string JsonChild(std::string_view at, std::string_view key);
[[nodiscard]] std::string JsonChild(std::string_view at, std::size_t index);

/// A location as messages show it: the whole document, the empty pointer, reads "/".
[[nodiscard]] std::string_view ShownLocation(std::string_view at);

/// A place in a text, both counted from 1.
struct TextPosition {
  std::size_t line = 1;
  std::size_t column = 1;
};

/// Where a parser stopped, from its byte count: the 1-based index of the last character it
/// read, one past the end when the text ran out.
[[nodiscard]] TextPosition PositionOfByte(std::string_view text, std::size_t byte);

}  // namespace wp
