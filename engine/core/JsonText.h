#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace wp {

/// How deep arrays and objects may nest in any JSON the game reads (scene, settings, store,
/// script, --set): far past any real file, and shallow enough that every reader's recursion
/// stays well inside the stack.
inline constexpr std::size_t kMaxJsonDepth = 100;

/// Why a text is not JSON the game takes, and where: `offset` is the byte (from 0) where the
/// fault was found.
struct JsonTextFault {
  std::size_t offset = 0;
  std::string what;
};

/// Every JSON text the game reads goes through here, never through the library's own parse:
/// it refuses nesting past kMaxJsonDepth and numbers beyond double range (which the library
/// throws as a different exception), and builds the document in time linear in the text, where
/// the library's ordered objects insert each key with a scan of the keys before it. A key given
/// twice in one object is a fault at that key; with `repeatedKeys`, the top object's repeated
/// keys are put there instead, each keeping its last value, for a reader that would rather leave
/// them out than refuse the whole text. `out` is unspecified after a fault.
template <class Json>
[[nodiscard]] std::optional<JsonTextFault> ParseJsonText(
    std::string_view text, Json& out, std::vector<std::string>* repeatedKeys = nullptr);

}  // namespace wp
