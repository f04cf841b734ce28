/*
 * Walks a PNG from its signature through its chunks to IEND and returns the first fault it meets,
 * reading each length only once the bytes for it are known to be there.
 */
#include "engine/platform/sdl/PngChunks.h"

#include <array>
#include <cstdint>

#include "engine/core/Quoted.h"

namespace wp::sdl {

namespace {

std::uint32_t BigEndian(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    // The cast keeps a byte such as 0x89 from being sign-extended over the higher bits.
    value = (value << 8U) | static_cast<unsigned char>(bytes[at + i]);
  }
  return value;
}

/// The CRC-32 of PNG (and zlib): polynomial 0xEDB88320, reflected.
std::uint32_t Crc(std::string_view bytes) {
  static const std::array<std::uint32_t, 256> kTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1U) != 0 ? 0xEDB88320U ^ (c >> 1U) : c >> 1U;
      table[n] = c;
    }
    return table;
  }();
  std::uint32_t c = 0xFFFFFFFFU;
  for (const char b : bytes) c = kTable[(c ^ static_cast<unsigned char>(b)) & 0xFFU] ^ (c >> 8U);
  return c ^ 0xFFFFFFFFU;
}

}  // namespace

std::optional<std::string> PngChunks::Fault(std::string_view bytes) {
  static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
  if (bytes.substr(0, kSignature.size()) != kSignature) return std::string("not a PNG");
  std::size_t at = kSignature.size();
  for (bool first = true;; first = false) {
    // A chunk takes 12 bytes besides its data: length, type and CRC, 4 each. `at` never passes the
    // end, so the subtraction cannot wrap.
    if (bytes.size() - at < 12) return std::string("cut short between chunks");
    const std::uint32_t length = BigEndian(bytes, at);
    const std::string_view type = bytes.substr(at + 4, 4);
    if (first && type != "IHDR") return std::string("no header chunk first");
    // Compared with what is left, not added to `at`: with 67 bytes left, a length of 55 fits and
    // 56 does not.
    if (length > bytes.size() - at - 12) return "cut short in chunk " + Quoted(type);
    // The CRC covers the type and the data but not the length.
    if (Crc(bytes.substr(at + 4, 4 + length)) != BigEndian(bytes, at + 8 + length)) {
      return "chunk " + Quoted(type) + " fails its CRC";
    }
    at += 12 + length;
    // Whatever follows IEND is not looked at.
    if (type == "IEND") return std::nullopt;
  }
}

}  // namespace wp::sdl
