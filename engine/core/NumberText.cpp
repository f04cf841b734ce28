#include "engine/core/NumberText.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace wp {

namespace {

/// Lays out the shortest digits of `value` the way std::to_chars does without a format: plain or
/// scientific, whichever is shorter, plain on a tie; a whole number in plain form shows its exact
/// digits. Kept apart from the digits so the text stays the same on a C++ library without
/// floating-point to_chars.
std::string LayOut(float value, std::uint32_t significand, int exponent) {
  const std::string digits = std::to_string(significand);
  const int count = static_cast<int>(digits.size());
  const int scientificExponent = exponent + count - 1;
  const std::string power = std::to_string(std::abs(scientificExponent));
  const int powerLength = std::max(2, static_cast<int>(power.size()));
  const int scientificLength = count + (count > 1 ? 1 : 0) + 2 + powerLength;
  int plainLength = 0;
  if (exponent >= 0) {
    plainLength = count + exponent;
  } else if (count + exponent > 0) {
    plainLength = count + 1;
  } else {
    plainLength = 2 - exponent;
  }

  std::string text = std::signbit(value) ? "-" : "";
  if (plainLength <= scientificLength) {
    if (exponent >= 0) {
      // Same length as the shortest digits padded with zeros: a float that large is whole.
      text += fmt::format("{:.0f}", std::abs(value));
    } else if (const int point = count + exponent; point > 0) {
      text += digits.substr(0, static_cast<std::size_t>(point));
      text += '.';
      text += digits.substr(static_cast<std::size_t>(point));
    } else {
      text += "0.";
      text.append(static_cast<std::size_t>(-point), '0');
      text += digits;
    }
    return text;
  }
  text += digits[0];
  if (count > 1) {
    text += '.';
    text += digits.substr(1);
  }
  text += scientificExponent < 0 ? "e-" : "e+";
  if (power.size() < 2) text += '0';
  text += power;
  return text;
}

}  // namespace

std::string FormatInt(std::int64_t value) {
  return std::to_string(value);
}

std::string FormatFloat(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (value == 0) return std::signbit(value) ? "-0" : "0";
  // fmt's Dragonbox gives the shortest digits that read back as the same float.
  const auto decimal = fmt::detail::dragonbox::to_decimal(std::abs(value));
  return LayOut(value, decimal.significand, decimal.exponent);
}

}  // namespace wp
