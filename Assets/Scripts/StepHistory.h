#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Assets/Scripts/CalendarDay.h"

namespace game {

/// The closed days' step totals, as kept under "StepHistory" in the preference store: one
/// string of "yyyyMMdd:steps" entries joined by commas, oldest first, e.g.
/// "20261221:5230,20261222:8120". It holds the kDays most recent days it has been given,
/// whatever their dates, so a clock once set a year ahead costs one entry, not the others; a day
/// without an entry was never closed (the game did not run that day).
class StepHistory {
 public:
  struct Entry {
    CalendarDay day;
    int steps;
  };
  static constexpr int kDays = 30;

  /// The history in `text`; none when the text is not in the form above (an empty text is an
  /// empty history).
  [[nodiscard]] static std::optional<StepHistory> Parse(std::string_view text);
  [[nodiscard]] std::string Format() const;

  /// Adds `steps` to the total of `day` (up to the largest int), then keeps the kDays most
  /// recent days. A day closed again was walked in two stretches (the clock set back a day,
  /// then forward again), each counted from 0 by a count the day test had reset: adding loses
  /// no step of either and counts none twice, where keeping the larger would drop the smaller
  /// stretch and replacing would drop the first.
  void Close(CalendarDay day, int steps);
  /// Removes the entry of `day` and returns its total (0 when there is none): a day come back
  /// to (the clock set back, then forward) goes on from its total and is closed again whole.
  int Take(CalendarDay day);
  /// The total kept for `day`; 0 when there is none.
  [[nodiscard]] int StepsOn(CalendarDay day) const;
  [[nodiscard]] const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;  // by day, oldest first, one a day
};

}  // namespace game
