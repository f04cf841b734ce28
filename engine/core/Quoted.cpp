/*
 * Builds an ASCII-only quoted copy of a text, doubling backslashes so that the escapes stay
 * unambiguous.
 */
#include "engine/core/Quoted.h"

namespace wp {

std::string Quoted(std::string_view text, std::size_t limit) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "'";
  for (std::size_t i = 0; i < text.size() && i < limit; ++i) {
    // Unsigned, so that a byte such as 0xe9 gives the nibbles 14 and 9, not a negative index.
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x7f && c != '\\') {
      out += static_cast<char>(c);
    } else if (c == '\\') {
      out += "\\\\";
    } else {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 0xf];
    }
  }
  out += '\'';
  if (text.size() > limit) out += "...";
  return out;
}

}  // namespace wp
