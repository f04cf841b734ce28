#pragma once

#include <array>
#include <csignal>

namespace wp::app {

/// The signals that end the game as closing its window does (SIGINT, SIGTERM, and SIGHUP when
/// its terminal closes), so it saves on its way out. While one of these lives they are caught;
/// the handlers before are back after.
class QuitSignals {
 public:
  QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;
  ~QuitSignals();

  /// Whether one came since this was made.
  [[nodiscard]] static bool Caught();

 private:
  static constexpr std::array<int, 3> kSignals = {SIGINT, SIGTERM, SIGHUP};
  std::array<struct sigaction, kSignals.size()> old_{};
};

}  // namespace wp::app
