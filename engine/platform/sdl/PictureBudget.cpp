#include "engine/platform/sdl/PictureBudget.h"

#include <fast_float/fast_float.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <system_error>

#include "engine/core/NumberText.h"

namespace wp::sdl {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || IsDigit(c) || c == '-' || c == '_' ||
         c == ':' || c == '.';
}

/// The element name that starts at `at`, just after a '<' and any blank the reader skips too.
std::string_view ElementName(std::string_view bytes, std::size_t at) {
  while (at < bytes.size() &&
         (bytes[at] == ' ' || bytes[at] == '\t' || bytes[at] == '\n' || bytes[at] == '\r')) {
    ++at;
  }
  std::size_t end = at;
  while (end < bytes.size() && IsNameChar(bytes[end])) ++end;
  return bytes.substr(at, end - at);
}

bool IsShape(std::string_view name) {
  static constexpr std::array<std::string_view, 7> kShapes = {
      "path", "rect", "circle", "ellipse", "line", "polyline", "polygon"};
  for (const std::string_view shape : kShapes) {
    if (name == shape) return true;
  }
  return false;
}

std::optional<std::string> Over(long count, long most, const char* what) {
  if (count <= most) return std::nullopt;
  return std::to_string(count) + " " + what + ", more than " + std::to_string(most);
}

/// The number that starts at `at` (a digit), its sign left off.
double NumberAt(std::string_view bytes, std::size_t at) {
  double value = 0;
  const auto [end, ec] =
      fast_float::from_chars(bytes.data() + at, bytes.data() + bytes.size(), value);
  (void)end;
  return ec == std::errc() && std::isfinite(value) ? value : 0;
}

/// The length of one round of the dash pattern that starts at `at` (after the attribute's or
/// the property's name), as the rasteriser reads it: up to 8 lengths, a round of none (or of
/// nothing but zeros) drawn as a plain outline.
double DashRound(std::string_view bytes, std::size_t at) {
  constexpr int kMostLengths = 8;
  double round = 0;
  int lengths = 0;
  while (at < bytes.size() && lengths < kMostLengths) {
    const char c = bytes[at];
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == ',' || c == '=' || c == ':' ||
        c == '"' || c == '\'' || c == '-' || c == '+') {
      ++at;
      continue;
    }
    if (!IsDigit(c) && c != '.') break;
    double value = 0;
    const auto [end, ec] =
        fast_float::from_chars(bytes.data() + at, bytes.data() + bytes.size(), value);
    if (ec != std::errc() || end == bytes.data() + at) break;
    round += std::fabs(value);
    ++lengths;
    at = static_cast<std::size_t>(end - bytes.data());
  }
  return std::isfinite(round) ? round : 0;
}

std::uint32_t BigEndian(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    value = (value << 8U) | static_cast<unsigned char>(bytes[at + i]);
  }
  return value;
}

}  // namespace

std::optional<std::string> PictureBudget::SvgExceeded(std::string_view bytes) {
  if (auto big = Over(static_cast<long>(bytes.size()), kMaxSvgBytes, "bytes")) return big;
  // Counted on the raw text, comments and all: a count too high refuses a drawing that might
  // have been cheap, never the other way round.
  long shapes = 0;
  long stops = 0;
  long numbers = 0;
  // Past the root, whose namespace's "2000" and view box say nothing of any outline: how many
  // numbers and the largest, which bound every outline's length together.
  long drawnNumbers = 0;
  double largest = 0;
  bool pastRoot = false;
  double shortestRound = 0;
  static constexpr std::string_view kDashes = "stroke-dasharray";
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '<') {
      const std::string_view name = ElementName(bytes, i + 1);
      shapes += IsShape(name) ? 1 : 0;
      stops += name == "stop" ? 1 : 0;
      pastRoot = pastRoot || (name != "svg" && !name.empty() && IsNameChar(name[0]));
    } else if (IsDigit(c) && (i == 0 || (!IsDigit(bytes[i - 1]) && bytes[i - 1] != '.'))) {
      ++numbers;
      if (pastRoot) {
        ++drawnNumbers;
        largest = std::max(largest, NumberAt(bytes, i));
      }
    } else if (c == 's' && bytes.compare(i, kDashes.size(), kDashes) == 0) {
      const double round = DashRound(bytes, i + kDashes.size());
      // The rasteriser draws a round this short as a plain outline.
      constexpr double kPlain = 1e-6;
      if (round > kPlain && (shortestRound == 0 || round < shortestRound)) shortestRound = round;
    }
  }
  if (auto over = Over(shapes, kMaxShapes, "shapes")) return over;
  if (auto over = Over(stops, kMaxStops, "gradient stops")) return over;
  if (auto over = Over(numbers, kMaxNumbers, "numbers")) return over;
  if (shortestRound > 0) {
    // A number moves an outline at most three times its size (a circle's radius goes round).
    const double outline = static_cast<double>(drawnNumbers) * 3 * largest;
    const double dashes = outline / shortestRound;
    if (dashes > kMaxDashes) {
      return "a dash pattern of " + FormatFloat(static_cast<float>(shortestRound)) +
             " over outlines up to " + FormatFloat(static_cast<float>(outline)) + " long, " +
             "more than " + std::to_string(static_cast<long>(kMaxDashes)) + " dashes";
    }
  }
  return std::nullopt;
}

std::optional<std::string> PictureBudget::PngExceeded(std::string_view bytes) {
  if (auto big = Over(static_cast<long>(bytes.size()), kMaxPngBytes, "bytes")) return big;
  // The signature, then the header chunk: length, "IHDR", width, height.
  static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
  if (bytes.size() < 24 || bytes.substr(0, 8) != kSignature || bytes.substr(12, 4) != "IHDR") {
    return std::nullopt;
  }
  const std::uint32_t width = BigEndian(bytes, 16);
  const std::uint32_t height = BigEndian(bytes, 20);
  if (width > static_cast<std::uint32_t>(kMaxSide) ||
      height > static_cast<std::uint32_t>(kMaxSide)) {
    return std::to_string(width) + "x" + std::to_string(height) + " pixels, more than " +
           std::to_string(kMaxSide) + " each way";
  }
  return std::nullopt;
}

}  // namespace wp::sdl
