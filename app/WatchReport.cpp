/*
 * Prints each watched path's value as JSON text and logs it only when it differs from the text
 * kept at the same index.
 */
#include "app/WatchReport.h"

#include "engine/core/Runtime.h"

namespace wp::app {

void WatchReport::Report(Runtime& runtime) {
  for (std::size_t i = 0; i < paths_.size(); ++i) {
    std::string value;
    try {
      value = paths_[i].Evaluate(runtime).dump();
    } catch (const PathError& e) {
      // The reason is compared like a value, so a lasting failure is logged once.
      value = std::string("(") + e.what() + ")";
    }
    if (value == shown_[i]) continue;  // no value prints as an empty text
    shown_[i] = std::move(value);
    runtime.log().Info("watch: " + paths_[i].text() + " = " + shown_[i]);
  }
}

}  // namespace wp::app
