#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// A calendar day as a count of days since 1970-01-01, so that days can be subtracted; read
/// from and written as the store's "yyyyMMdd" text.
class CalendarDay {
 public:
  /// The day of an eight-digit "yyyyMMdd" text; none for any other text or a date that does
  /// not exist (20260230).
  [[nodiscard]] static std::optional<CalendarDay> Parse(std::string_view yyyyMMdd);
  explicit constexpr CalendarDay(int daysSinceEpoch) : days_(daysSinceEpoch) {}

  [[nodiscard]] int days() const { return days_; }
  /// 0 Monday .. 6 Sunday.
  [[nodiscard]] int weekday() const;
  [[nodiscard]] std::string Format() const;
  [[nodiscard]] CalendarDay Plus(int n) const { return CalendarDay(days_ + n); }

  friend bool operator==(CalendarDay a, CalendarDay b) { return a.days_ == b.days_; }

 private:
  int days_;
};

}  // namespace game
