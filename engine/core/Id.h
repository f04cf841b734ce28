#pragma once

#include <cstdint>

namespace wp {

/// A slot in one of the scene's pools and the generation of its occupant.
/// Generation 0 never names a live occupant: a default Id is the empty reference.
struct Id {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;

  [[nodiscard]] bool IsNull() const { return generation == 0; }
  friend bool operator==(Id, Id) = default;
};

}  // namespace wp
