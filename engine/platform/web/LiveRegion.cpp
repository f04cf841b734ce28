#include "engine/platform/web/LiveRegion.h"

// In LiveRegion.js, linked as a --js-library.
extern "C" {
void wp_live_region_say(const char* text);
}

namespace wp {

void LiveRegion::Say(const std::vector<std::string>& texts) {
  if (texts.empty()) return;
  std::string said;
  for (const std::string& text : texts) {
    if (!said.empty()) said += "\n";
    said += text;
  }
  wp_live_region_say(said.c_str());
}

}  // namespace wp
