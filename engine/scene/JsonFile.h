#pragma once

#include <filesystem>

#include <nlohmann/json.hpp>

namespace wp {

/// Reads a JSON file keeping the order of its keys. Throws SceneError: "FILE: cannot open:
/// REASON" or "FILE: cannot read: REASON",
/// "FILE:LINE:COLUMN: syntax error: WHAT" (or a number out of range, or nesting deeper than
/// kMaxJsonDepth), FILE as the caller gave it.
[[nodiscard]] nlohmann::ordered_json ReadJsonFile(const std::filesystem::path& file);

}  // namespace wp
