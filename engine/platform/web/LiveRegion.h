#pragma once

#include <string>
#include <vector>

namespace wp {

/// The page's polite live region (#said): what it is given, a screen reader reads out when the
/// player is not in the middle of something else.
class LiveRegion {
 public:
  /// Says `texts`, one after the other; nothing for none.
  static void Say(const std::vector<std::string>& texts);
};

}  // namespace wp
