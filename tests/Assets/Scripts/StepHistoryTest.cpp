/*
 * Pins down the calendar arithmetic and the text form that the stored step history rests on.
 * CalendarDay turns eight digits into a day that can be moved and compared; StepHistory keeps such
 * days sorted with their steps and converts to and from "day:steps" entries joined by commas.
 * Parse refuses bad text as a whole, while Close adds to a day and limits how many are held.
 */
#include "Assets/Scripts/StepHistory.h"

#include <gtest/gtest.h>

#include "Assets/Scripts/CalendarDay.h"

namespace game {
namespace {

TEST(CalendarDay, ReadsOnlyRealDatesAndCountsAcrossMonthsAndYears) {
  // Besides wrong lengths and a dash, these have eight digits but name no day: month 13, 30
  // February, 29 February in a year that is not a leap year, and day 00.
  for (const char* bad :
       {"", "2026122", "202612230", "2026-1223", "20261323", "20260230", "20250229", "20261200"}) {
    EXPECT_FALSE(CalendarDay::Parse(bad).has_value()) << bad;
  }
  const CalendarDay leap = *CalendarDay::Parse("20240229");
  EXPECT_EQ(leap.Plus(1).Format(), "20240301");
  EXPECT_EQ(CalendarDay::Parse("20261231")->Plus(1).Format(), "20270101");
  EXPECT_EQ(CalendarDay::Parse("20261223")->weekday(), 2);  // a Wednesday
  // Day numbers count from 1 January 1970 as zero.
  EXPECT_EQ(CalendarDay::Parse("19700101")->days(), 0);
}

TEST(StepHistory, ReadsItsOwnFormAndRefusesAnyOther) {
  EXPECT_EQ(StepHistory::Parse("")->entries().size(), 0U);
  const auto h = StepHistory::Parse("20261221:5230,20261222:0");
  ASSERT_TRUE(h.has_value());
  EXPECT_EQ(h->Format(), "20261221:5230,20261222:0");
  EXPECT_EQ(h->StepsOn(*CalendarDay::Parse("20261221")), 5230);
  // A day without an entry reads as 0, just like the 22nd, which is held with 0 steps.
  EXPECT_EQ(h->StepsOn(*CalendarDay::Parse("20261220")), 0);
  for (const char* bad : {"20261221", "20261221:", "20261221:-4", "20261221:12x", "x:1",
                          "20261221:1,", ",20261221:1", "20261221:99999999999"}) {
    EXPECT_FALSE(StepHistory::Parse(bad).has_value()) << bad;
  }
}

TEST(StepHistory, KeepsTheThirtyMostRecentDaysInOrderAndOneEntryADay) {
  StepHistory h;
  const CalendarDay first = *CalendarDay::Parse("20261101");
  // Forty days go in and thirty stay, so offsets 0 to 9 fall out and the front is offset 10.
  for (int i = 0; i < 40; ++i) h.Close(first.Plus(i), i);
  ASSERT_EQ(h.entries().size(), 30U);
  EXPECT_EQ(h.entries().front().day, first.Plus(10));
  h.Close(first.Plus(12), 7);
  EXPECT_EQ(h.entries().size(), 30U);
  EXPECT_EQ(StepHistory::Parse(h.Format())->Format(), h.Format());
  // Days dropped are the oldest held, never on account of another entry's date.
  h.Close(first.Plus(5), 1);
  EXPECT_EQ(h.StepsOn(first.Plus(5)), 0);
  EXPECT_EQ(h.entries().front().day, first.Plus(10));
}

TEST(StepHistory, ADayAYearAheadCostsOneEntryAndNoOther) {
  StepHistory h;
  h.Close(*CalendarDay::Parse("20261221"), 5230);
  h.Close(*CalendarDay::Parse("20261222"), 8120);
  h.Close(*CalendarDay::Parse("20270601"), 40);  // one launch with the clock far ahead
  h.Close(*CalendarDay::Parse("20261223"), 6000);
  EXPECT_EQ(h.Format(), "20261221:5230,20261222:8120,20261223:6000,20270601:40");
}

TEST(StepHistory, ADayClosedAgainAddsItsStepsUpToTheLargestInt) {
  StepHistory h;
  const CalendarDay day = *CalendarDay::Parse("20261222");
  h.Close(day, 8000);
  h.Close(day, 50);  // the clock set back a day, then forward: the stretch on the wrong date
  EXPECT_EQ(h.StepsOn(day), 8050);
  // 8050 plus the largest int would overflow, so the sum has to stop at that limit.
  h.Close(day, 2147483647);
  EXPECT_EQ(h.StepsOn(day), 2147483647);
}

}  // namespace
}  // namespace game
