#include "Assets/Scripts/CalendarDay.h"

#include <array>
#include <cstdio>

namespace game {

namespace {

// Howard Hinnant's days_from_civil and civil_from_days: exact for the proleptic Gregorian
// calendar, with no dependence on the time zone or the C library.
int DaysFromCivil(int y, int m, int d) {
  y -= m <= 2 ? 1 : 0;
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = y - era * 400;
  const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

struct Civil {
  int y, m, d;
};

Civil CivilFromDays(int z) {
  z += 719468;
  const int era = (z >= 0 ? z : z - 146096) / 146097;
  const int doe = z - era * 146097;
  const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int mp = (5 * doy + 2) / 153;
  const int d = doy - (153 * mp + 2) / 5 + 1;
  const int m = mp + (mp < 10 ? 3 : -9);
  return {yoe + era * 400 + (m <= 2 ? 1 : 0), m, d};
}

}  // namespace

std::optional<CalendarDay> CalendarDay::Parse(std::string_view text) {
  if (text.size() != 8) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  const int y = value / 10000, m = value / 100 % 100, d = value % 100;
  if (m < 1 || m > 12 || d < 1 || d > 31) return std::nullopt;
  const CalendarDay day(DaysFromCivil(y, m, d));
  // 31 February comes back as a day of March.
  const Civil back = CivilFromDays(day.days_);
  if (back.m != m || back.d != d) return std::nullopt;
  return day;
}

int CalendarDay::weekday() const {
  // 1970-01-01 was a Thursday.
  return ((days_ % 7) + 7 + 3) % 7;
}

std::string CalendarDay::Format() const {
  const Civil c = CivilFromDays(days_);
  std::array<char, 16> text{};
  std::snprintf(text.data(), text.size(), "%04d%02d%02d", c.y, c.m, c.d);
  return text.data();
}

}  // namespace game
