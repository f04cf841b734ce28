#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/FieldCodec.h"
#include "engine/widgets/Button.h"

namespace wp {

class ClassRegistry;
class SceneDiagnostics;

/// Reads a button's "onClick": [{"target": PATH, "component": "ClassName", "call": "Operation",
/// "arg": VALUE}, ...] into bindings. The argument must fit the operation: none, an integer, a
/// number, a string or an object path. A binding that does not fit is reported and left out.
class ButtonBindingReader {
 public:
  ButtonBindingReader(const ReferenceContext& context, const ClassRegistry& classes,
                      SceneDiagnostics& report)
      : context_(context), classes_(classes), report_(report) {}

  /// The bindings that fit, in order; `at` is the location of "onClick".
  [[nodiscard]] std::vector<ButtonBinding> Read(const nlohmann::ordered_json& onClick,
                                                const std::string& at);

 private:
  /// Throws FieldError with the location it concerns in `where`.
  ButtonBinding ReadOne(const nlohmann::ordered_json& data, const std::string& at,
                        std::string& where);
  OpArg ReadArg(const nlohmann::ordered_json& value, ArgType type);

  ReferenceContext context_;
  const ClassRegistry& classes_;
  SceneDiagnostics& report_;
};

}  // namespace wp
