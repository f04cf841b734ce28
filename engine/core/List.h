#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Errors.h"

namespace wp {

/// Element i of a list; an index outside it throws, as every list access in the game must.
template <class T>
[[nodiscard]] T& At(std::vector<T>& list, std::ptrdiff_t i) {
  if (i < 0 || static_cast<std::size_t>(i) >= list.size()) {
    throw IndexOutOfRangeError("index " + std::to_string(i) + " is outside a list of " +
                               std::to_string(list.size()));
  }
  return list[static_cast<std::size_t>(i)];
}

template <class T>
[[nodiscard]] const T& At(const std::vector<T>& list, std::ptrdiff_t i) {
  return At(const_cast<std::vector<T>&>(list), i);
}

/// The last element; an empty list throws.
template <class T>
[[nodiscard]] T& Last(std::vector<T>& list) {
  return At(list, static_cast<std::ptrdiff_t>(list.size()) - 1);
}

}  // namespace wp
