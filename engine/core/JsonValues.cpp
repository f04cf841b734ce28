/*
 * Converts parsed JSON values to plain C++ values and floats back to JSON. Each reader checks the
 * JSON type first and throws FieldError on a mismatch, so strings are not parsed as numbers and
 * booleans do not count as 0 or 1. The vector and color readers share one check of array length
 * and element types.
 */
#include "engine/core/JsonValues.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/Errors.h"
#include "engine/core/NumberText.h"

namespace wp {

namespace {

template <class Json>
bool IsNumberArray(const Json& value, std::size_t size) {
  if (!value.is_array() || value.size() != size) return false;
  for (const auto& element : value) {
    if (!element.is_number()) return false;
  }
  return true;
}

template <class Json>
float Number(const Json& value) {
  return static_cast<float>(value.template get<double>());
}

}  // namespace

template <class Json>
int JsonInt(const Json& value) {
  constexpr auto kMin = std::numeric_limits<int>::min();
  constexpr auto kMax = std::numeric_limits<int>::max();
  // Unsigned values come first because is_number_integer is true for them too; read as int64, one
  // above the int64 range would wrap and could pass the range check.
  if (value.is_number_unsigned()) {
    if (value.template get<std::uint64_t>() > static_cast<std::uint64_t>(kMax)) {
      throw FieldError("integer out of range");
    }
    return static_cast<int>(value.template get<std::uint64_t>());
  }
  if (value.is_number_integer()) {
    const auto n = value.template get<std::int64_t>();
    if (n < kMin || n > kMax) throw FieldError("integer out of range");
    return static_cast<int>(n);
  }
  if (value.is_number_float()) {
    // 2.0 is still a whole number; 2.5 is not an integer.
    const double d = value.template get<double>();
    // 2.0 equals its floor and passes, while 2.5 has the floor 2 and is refused.
    if (!std::isfinite(d) || d != std::floor(d)) throw FieldError("expected an integer");
    // The range is checked before the cast, because converting a double outside int's range is
    // undefined: 2147483648.0 is one past the maximum and throws.
    if (d < kMin || d > kMax) throw FieldError("integer out of range");
    return static_cast<int>(d);
  }
  throw FieldError("expected an integer");
}

template <class Json>
float JsonFloat(const Json& value) {
  if (!value.is_number()) throw FieldError("expected a number");
  return Number(value);
}

template <class Json>
bool JsonBool(const Json& value) {
  if (!value.is_boolean()) throw FieldError("expected true or false");
  return value.template get<bool>();
}

template <class Json>
std::string JsonString(const Json& value) {
  if (!value.is_string()) throw FieldError("expected a string");
  return value.template get<std::string>();
}

template <class Json>
Vec2 JsonVec2(const Json& value) {
  if (!IsNumberArray(value, 2)) throw FieldError("expected an array of 2 numbers");
  return {Number(value[0]), Number(value[1])};
}

template <class Json>
Vec3 JsonVec3(const Json& value) {
  if (!IsNumberArray(value, 3)) throw FieldError("expected an array of 3 numbers");
  return {Number(value[0]), Number(value[1]), Number(value[2])};
}

template <class Json>
Color JsonColor(const Json& value) {
  // The length picks the form: three numbers get alpha 1, four bring their own, and any other
  // length falls through to the throw.
  if (IsNumberArray(value, 3)) return {Number(value[0]), Number(value[1]), Number(value[2]), 1.0F};
  if (IsNumberArray(value, 4)) {
    return {Number(value[0]), Number(value[1]), Number(value[2]), Number(value[3])};
  }
  throw FieldError("expected an array of 3 or 4 numbers");
}

nlohmann::json FloatJson(float value) {
  // JSON has no form for NaN or infinity, so they become null.
  if (!std::isfinite(value)) return nullptr;
  constexpr float kExact = 9007199254740992.0F;  // 2^53: every whole double up to it is exact
  // The bound also keeps the cast within int64: 80.0F becomes the integer 80, while 1e30F is whole
  // but too large and goes through the text below.
  if (value == std::trunc(value) && std::fabs(value) <= kExact) {
    return static_cast<std::int64_t>(value);
  }
  // The double nearest the shortest float text, so that the JSON printer shows that text.
  return std::stod(FormatFloat(value));
}

// Instantiates the readers for one document type; a new reader needs its line here to be linkable
// from other sources.
#define WP_JSON_VALUES(Json)                          \
  template int JsonInt<Json>(const Json&);            \
  template float JsonFloat<Json>(const Json&);        \
  template bool JsonBool<Json>(const Json&);          \
  template std::string JsonString<Json>(const Json&); \
  template Vec2 JsonVec2<Json>(const Json&);          \
  template Vec3 JsonVec3<Json>(const Json&);          \
  template Color JsonColor<Json>(const Json&);
WP_JSON_VALUES(nlohmann::json)
WP_JSON_VALUES(nlohmann::ordered_json)
#undef WP_JSON_VALUES

}  // namespace wp
