#pragma once

#include <string>
#include <vector>

namespace wp {

class Reflected;

/// The names of an instance's handle fields that are empty or whose target was removed; a
/// list's element is named as `field[i]`. A fault line names them, so that "reference to a
/// component is not set" says which one.
struct UnsetReferences {
  std::vector<std::string> empty;
  std::vector<std::string> dead;

  [[nodiscard]] static UnsetReferences Of(const Reflected& instance);
  /// " (empty: greenBar; dead: hub)", or "" when every handle is set.
  [[nodiscard]] std::string Note() const;
};

}  // namespace wp
