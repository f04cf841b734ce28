/*
 * Writes a JSON value as one line by recursing through objects and arrays, because the library's
 * own single-line dump leaves no space after commas and colons.
 */
#include "app/JsonLine.h"

namespace wp::app {

namespace {

void Append(const nlohmann::ordered_json& value, std::string& out) {
  if (value.is_object()) {
    out += '{';
    bool first = true;
    for (const auto& [key, item] : value.items()) {
      if (!first) out += ", ";
      first = false;
      // Wrapping the key as a JSON value lets dump quote and escape it.
      out += nlohmann::ordered_json(key).dump();
      out += ": ";
      Append(item, out);
    }
    out += '}';
  } else if (value.is_array()) {
    out += '[';
    bool first = true;
    for (const auto& item : value) {
      if (!first) out += ", ";
      first = false;
      Append(item, out);
    }
    out += ']';
  } else {
    // Invalid UTF-8 is replaced here; the default handler would throw.
    out += value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  }
}

}  // namespace

std::string JsonLine(const nlohmann::ordered_json& value) {
  std::string out;
  Append(value, out);
  return out;
}

}  // namespace wp::app
