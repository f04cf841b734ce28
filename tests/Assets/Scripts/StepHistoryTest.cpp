/*
 * Checks the calendar arithmetic and the text form on which the stored step history rests. Both
 * types turn text into an optional value that is empty for bad input, and Format writes back the
 * form that Parse reads.
 */
#include "Assets/Scripts/StepHistory.h"

#include <gtest/gtest.h>

#include "Assets/Scripts/CalendarDay.h"

namespace game {
namespace {

TEST(CalendarDay, ReadsOnlyRealDatesAndCountsAcrossMonthsAndYears) {
  // Length and digits are not enough: month 13, day 0, 30 February and 29 February of the non-leap
  // year 2025 are refused.
  for (const char* bad :
       {"", "2026122", "202612230", "2026-1223", "20261323", "20260230", "20250229", "20261200"}) {
    EXPECT_FALSE(CalendarDay::Parse(bad).has_value()) << bad;
  }
  const CalendarDay leap = *CalendarDay::Parse("20240229");
  EXPECT_EQ(leap.Plus(1).Format(), "20240301");
  EXPECT_EQ(CalendarDay::Parse("20261231")->Plus(1).Format(), "20270101");
  // Wednesday is 2, so weekdays count from Monday as 0.
  EXPECT_EQ(CalendarDay::Parse("20261223")->weekday(), 2);  // a Wednesday
  EXPECT_EQ(CalendarDay::Parse("19700101")->days(), 0);
}

TEST(StepHistory, ReadsItsOwnFormAndRefusesAnyOther) {
  // Empty text is a valid history without days, unlike an empty date.
  EXPECT_EQ(StepHistory::Parse("")->entries().size(), 0U);
  const auto h = StepHistory::Parse("20261221:5230,20261222:0");
  ASSERT_TRUE(h.has_value());
  EXPECT_EQ(h->Format(), "20261221:5230,20261222:0");
  EXPECT_EQ(h->StepsOn(*CalendarDay::Parse("20261221")), 5230);
  // A day without an entry reads as 0, just like the 22nd with its stored 0.
  EXPECT_EQ(h->StepsOn(*CalendarDay::Parse("20261220")), 0);
  for (const char* bad : {"20261221", "20261221:", "20261221:-4", "20261221:12x", "x:1",
                          "20261221:1,", ",20261221:1", "20261221:99999999999"}) {
    EXPECT_FALSE(StepHistory::Parse(bad).has_value()) << bad;
  }
}

TEST(StepHistory, KeepsTheLastThirtyDaysInOrderAndOneEntryADay) {
  StepHistory h;
  const CalendarDay first = *CalendarDay::Parse("20261101");
  // Days 0 to 39 are closed; the ten oldest drop out, leaving 10 to 39.
  for (int i = 0; i < 40; ++i) h.Close(first.Plus(i), i);
  ASSERT_EQ(h.entries().size(), 30U);
  EXPECT_EQ(h.entries().front().day, first.Plus(10));
  h.Close(first.Plus(20), 500);  // a clock set back closes a day again: it is replaced
  h.Close(first.Plus(12), 7);
  EXPECT_EQ(h.entries().size(), 30U);
  EXPECT_EQ(h.StepsOn(first.Plus(20)), 500);
  EXPECT_EQ(StepHistory::Parse(h.Format())->Format(), h.Format());
}

}  // namespace
}  // namespace game
