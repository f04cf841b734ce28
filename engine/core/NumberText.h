#pragma once

#include <cstdint>
#include <string>

namespace wp {

/// An integer in plain decimal digits: no grouping, no leading zeros, a minus sign if negative.
[[nodiscard]] std::string FormatInt(std::int64_t value);

/// A float in the shortest text that reads back as the same single-precision value
/// (0.75, 80, 1.01, 1e+30); not-a-number and infinities read "NaN", "Infinity", "-Infinity".
[[nodiscard]] std::string FormatFloat(float value);

}  // namespace wp
