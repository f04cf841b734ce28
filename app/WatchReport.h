#pragma once

#include <string>
#include <vector>

#include "app/ValuePath.h"

namespace wp::app {

/// The watched PATHs of a played game (`play --watch`, the page's own): each value is logged as
/// "watch: PATH = VALUE" at start and whenever it changes, so a log follows the game.
class WatchReport {
 public:
  explicit WatchReport(std::vector<ValuePath> paths) : paths_(std::move(paths)) {
    shown_.resize(paths_.size());
  }

  /// Logs the values that changed since the last report (all of them the first time).
  void Report(Runtime& runtime);

 private:
  std::vector<ValuePath> paths_;
  std::vector<std::string> shown_;
};

}  // namespace wp::app
