#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace wp::app {

/// JSON on one line with a space after every colon and comma, as the simulator prints it:
/// {"frame": 12, "time": 0.2, "watch": {"GameLogic.orange": 100}}
[[nodiscard]] std::string JsonLine(const nlohmann::ordered_json& value);

}  // namespace wp::app
