#pragma once

#include <stdexcept>
#include <string>

namespace wp {

/// A scene or settings file that does not fit (scripts have their own ScriptError). The text names
/// the file, the place in it (a JSON location such as /objects/0/components/GameLogic, or
/// line:column) and the fault.
class SceneError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace wp
