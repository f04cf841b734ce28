#pragma once

#include <string>
#include <string_view>

namespace wp {

/// What a failed system call says, "call: reason", from errno as the call left it.
[[nodiscard]] std::string ErrnoText(std::string_view call);

}  // namespace wp
