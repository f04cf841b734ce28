/*
 * Must run before another call can change errno.
 */
#include "engine/core/ErrnoText.h"

#include <cerrno>
#include <cstring>

namespace wp {

std::string ErrnoText(std::string_view call) {
  return std::string(call) + ": " + std::strerror(errno);
}

}  // namespace wp
