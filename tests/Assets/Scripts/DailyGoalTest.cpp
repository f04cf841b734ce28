/*
 * Tests the run of days that met a step goal and the comma grouping of counts. Each streak row
 * gives recorded day totals as text, the current day and its steps so far; the history is parsed
 * first, then counted against a goal of 5000.
 */
#include "Assets/Scripts/DailyGoal.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using game::CalendarDay;
using game::DailyGoal;
using game::StepHistory;

// Dereferences the parse result unchecked, so pass only literals that are valid days.
CalendarDay Day(const char* yyyyMMdd) {
  return *CalendarDay::Parse(yyyyMMdd);
}

struct StreakCase {
  const char* name;
  const char* history;
  const char* today;
  int todaySteps;
  int streak;
};

TEST(DailyGoal, TheStreakCountsTheDaysInARowThatMetTheGoal) {
  // Today adds to the run once it meets the goal but does not break it before: with three good
  // days behind it, 4999 steps give 3 and 5000 give 4.
  const StreakCase cases[] = {
      {"three days over, today not yet", "20261220:5000,20261221:6000,20261222:9000", "20261223",
       4999, 3},
      {"three days over, today met", "20261220:5000,20261221:6000,20261222:9000", "20261223", 5000,
       4},
      {"yesterday missed, today not yet", "20261220:5000,20261221:6000,20261222:4999", "20261223",
       0, 0},
      {"yesterday missed, today met", "20261220:5000,20261221:6000,20261222:4999", "20261223", 8000,
       1},
      {"a day without a total ends it", "20261219:5000,20261220:6000,20261222:9000", "20261223", 0,
       1},
      {"a clock set back counts only up to its today", "20261220:5000,20261221:6000,20261222:9000",
       "20261221", 6000, 2},
      {"a clock set forward a week finds no days before it",
       "20261220:5000,20261221:6000,20261222:9000", "20261230", 7000, 1},
      {"no history", "", "20261223", 100, 0},
  };
  for (const StreakCase& c : cases) {
    const std::optional<StepHistory> history = StepHistory::Parse(c.history);
    ASSERT_TRUE(history) << c.name;
    // Exactly 5000 meets the goal, so 4999 on the day before is a miss.
    EXPECT_EQ(DailyGoal::Streak(*history, Day(c.today), c.todaySteps, 5000), c.streak) << c.name;
  }
}

TEST(DailyGoal, CountsAreGroupedByThousands) {
  EXPECT_EQ(DailyGoal::Grouped(500), "500");
  EXPECT_EQ(DailyGoal::Grouped(5000), "5,000");
  EXPECT_EQ(DailyGoal::Grouped(50000), "50,000");
  EXPECT_EQ(DailyGoal::Grouped(1234567), "1,234,567");
}

}  // namespace
