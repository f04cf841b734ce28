#pragma once

#include <string>

#include "engine/core/Component.h"

namespace wp {

/// A UI text element whose string is set.
class TextLabel final : public Component {
  WP_REFLECTED_CLASS()
 public:
  std::string text;
  int fontSize = 48;  ///< in reference pixels
  Color color{1, 1, 1, 1};
};

}  // namespace wp
