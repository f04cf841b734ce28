#pragma once

#include <string>

#include "engine/core/Component.h"

namespace wp {

/// A UI text element whose string is set. The text is drawn inside its rect: broken into lines
/// at spaces (and at line breaks in the string) to fit the width when it wraps, each line
/// aligned across, and the block of lines placed up or down.
class TextLabel final : public Component {
  WP_REFLECTED_CLASS()
 public:
  std::string text;
  int fontSize = 48;  ///< in reference pixels
  Color color{1, 1, 1, 1};
  std::string alignment = "center";  ///< across: "left", "center" (also any other) or "right"
  std::string verticalAlignment = "middle";  ///< "top", "middle" (also any other) or "bottom"
  bool wrap = true;  ///< break long lines to the rect's width; else one line a line break
};

}  // namespace wp
