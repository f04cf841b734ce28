#include "engine/core/NumberText.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace wp {

std::string FormatInt(std::int64_t value) {
  return std::to_string(value);
}

std::string FormatFloat(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return {buffer, result.ptr};
}

}  // namespace wp
