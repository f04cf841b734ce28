#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace wp {

class Runtime;

/// What a screen reader is told as it shows: the texts of the UI that appear (a screen's
/// titles and words as it opens, a "+N" rise, a panel's text) and the words that change in a
/// label already shown (the companion's next line). Buttons' captions are the controls' names,
/// not news; a number changing in place (a stat, a step count) is left to be read when asked.
class ShownTexts {
 public:
  /// The texts that showed since the last call, in draw order.
  [[nodiscard]] std::vector<std::string> Fresh(Runtime& runtime);

 private:
  std::unordered_map<std::uint64_t, std::string> shown_;  ///< by object, what it showed
};

}  // namespace wp
