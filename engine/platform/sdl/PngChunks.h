#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wp::sdl {

/// The chunks of a PNG file, checked before the decoder sees them: each must lie whole within
/// the file and pass its CRC, up to IEND. The decoder trusts a chunk's stated length and reads on
/// past the end of a file cut short (a 100-byte file claiming a chunk of gigabytes kept it busy
/// for as long), and reports a broken chunk with a line of its own on standard error.
class PngChunks {
 public:
  /// Why `bytes` are not a whole PNG ("cut short in chunk 'tRNS'"); none when every chunk is
  /// whole and sound.
  [[nodiscard]] static std::optional<std::string> Fault(std::string_view bytes);
};

}  // namespace wp::sdl
