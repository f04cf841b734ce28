#pragma once

#include <istream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Input.h"
#include "engine/core/Math.h"

namespace wp::app {

/// A script that does not fit; the text names the file, the line and the fault.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// One line of a simulator script; its keys are applied in the order of the members.
struct ScriptLine {
  int line = 0;
  std::optional<double> dt;
  std::optional<Vec3> accel;
  std::optional<Touch> touch;
  std::optional<std::string> call;  ///< "Name.Operation"
  std::optional<nlohmann::json> arg;
  std::optional<std::string> click;
  std::optional<std::string> tap;
  std::optional<std::string> today;  ///< "yyyyMMdd" from the next frame on
  std::optional<int> frames;
};

/// Reads JSON Lines: one object a line; blank lines and lines starting with # are skipped.
/// `name` is how messages name the file ("-" reads as standard input).
[[nodiscard]] std::vector<ScriptLine> ReadScript(std::istream& in, const std::string& name);

}  // namespace wp::app
