/*
 * Formats a moment as a local day, from the system clock or a supplied clock function.
 */
#include "engine/core/DateService.h"

#include <array>
#include <ctime>

#include "engine/core/WallClock.h"

namespace wp {

std::string LocalDateService::Today() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // Eight digits and the closing null fit.
  std::array<char, 16> text{};
  std::strftime(text.data(), text.size(), "%Y%m%d", &local);
  return text.data();
}

std::string ClockDateService::Today() const {
  return WallClock::LocalDay(now_());
}

}  // namespace wp
