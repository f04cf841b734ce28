#pragma once

#include <csignal>

namespace wp::app {

/// The signals that end the game as closing its window does (SIGINT, SIGTERM), so it saves on
/// its way out. While one of these lives they are caught; the handlers before are back after.
class QuitSignals {
 public:
  QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;
  ~QuitSignals();

  /// Whether one came since this was made.
  [[nodiscard]] static bool Caught();

 private:
  struct sigaction oldInt_ {};
  struct sigaction oldTerm_ {};
};

}  // namespace wp::app
