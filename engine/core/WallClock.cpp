/*
 * Converts between local date text and seconds since 1970 through the C library's time zone rules,
 * and supplies two clocks that give such seconds. ParseLocal checks the shape, then the digits and
 * ranges, and leaves the calendar to mktime. One clock asks the system; the other adds elapsed
 * time to a fixed start.
 */
#include "engine/core/WallClock.h"

#include <array>
#include <cmath>
#include <ctime>

namespace wp {

namespace {

/// The digits of `text` from `at`, `count` of them; none when one is not a digit.
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t count) {
  // No bounds check here: `at + count` must lie within `text`, which ParseLocal ensures by its
  // length test.
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

std::optional<std::int64_t> WallClock::ParseLocal(std::string_view text) {
  // The length is tested first, so that shorter text is never indexed past its end.
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
      text[16] != ':') {
    return std::nullopt;
  }
  const auto year = Digits(text, 0, 4);
  const auto month = Digits(text, 5, 2);
  const auto day = Digits(text, 8, 2);
  const auto hour = Digits(text, 11, 2);
  const auto minute = Digits(text, 14, 2);
  const auto second = Digits(text, 17, 2);
  if (!year || !month || !day || !hour || !minute || !second || *year < 1970 || *month < 1 ||
      *month > 12 || *day < 1 || *hour > 23 || *minute > 59 || *second > 59) {
    return std::nullopt;
  }
  std::tm local{};
  // std::tm counts years from 1900 and months from 0: March 2024 is 124 and 2.
  local.tm_year = *year - 1900;
  local.tm_mon = *month - 1;
  local.tm_mday = *day;
  local.tm_hour = *hour;
  local.tm_min = *minute;
  local.tm_sec = *second;
  // Lets mktime decide whether summer time applies; 0 would read a summer hour as standard time.
  local.tm_isdst = -1;
  const std::time_t moment = std::mktime(&local);
  // mktime rolls 31 April over into May: such a day does not exist.
  if (moment == -1 || local.tm_mday != *day || local.tm_mon != *month - 1) return std::nullopt;
  return static_cast<std::int64_t>(moment);
}

std::string WallClock::LocalDay(std::int64_t moment) {
  const auto time = static_cast<std::time_t>(moment);
  std::tm local{};
  localtime_r(&time, &local);
  std::array<char, 16> text{};
  std::strftime(text.data(), text.size(), "%Y%m%d", &local);
  return text.data();
}

int WallClock::LocalHour(std::int64_t moment) {
  const auto time = static_cast<std::time_t>(moment);
  std::tm local{};
  localtime_r(&time, &local);
  return local.tm_hour;
}

std::int64_t SystemWallClock::Now() const {
  return static_cast<std::int64_t>(std::time(nullptr));
}

std::int64_t FrameWallClock::Now() const {
  // Whole seconds only: 2.9 elapsed gives `start_` + 2.
  return start_ + static_cast<std::int64_t>(std::floor(elapsed_()));
}

}  // namespace wp
