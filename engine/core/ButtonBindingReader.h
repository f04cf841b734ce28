#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/ButtonBinding.h"
#include "engine/core/OpArg.h"

namespace wp {

class FieldReadContext;

/// Reads a button's "onClick": [{"target": PATH, "component": "ClassName", "call": "Operation",
/// "arg": VALUE}, ...] into bindings. The argument must fit the operation: none, an integer, a
/// number, a string or an object path. A binding that does not fit is reported to the context
/// as a part of the field and left out; anything but an array throws FieldError.
class ButtonBindingReader {
 public:
  explicit ButtonBindingReader(const FieldReadContext& context) : context_(context) {}

  /// The bindings that fit, in order.
  [[nodiscard]] std::vector<ButtonBinding> Read(const nlohmann::json& onClick);

 private:
  /// Throws FieldError with the location below the binding it concerns in `where`.
  ButtonBinding ReadOne(const nlohmann::json& data, std::string& where);
  OpArg ReadArg(const nlohmann::json& value, ArgType type);

  const FieldReadContext& context_;
};

}  // namespace wp
