#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace wp {

/// `text` in single quotes for a message: at most `limit` characters of it, then "...", and
/// every byte that is not printable ASCII written as \xNN, so that a huge or hostile input never
/// floods nor drives the terminal.
[[nodiscard]] std::string Quoted(std::string_view text, std::size_t limit = 80);

}  // namespace wp
