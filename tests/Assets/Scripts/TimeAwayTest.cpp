/*
 * Checks what happens to the pet's stats while the game is closed and how the player is told about
 * it. Counted turns two clock readings into a limited number of seconds, Drained applies the
 * scene's drain rate to a stat over that time, and Told and Greeting put the time into words.
 */
#include "Assets/Scripts/TimeAway.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "Assets/Scripts/ReturnGreeting.h"

namespace {

using game::TimeAway;

constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 24 * kHour;
constexpr std::int64_t kLast = 1'800'000'000;

struct AwayCase {
  const char* name;
  std::int64_t now;  ///< seconds after the last play (negative: the clock went back)
  std::int64_t counted;
  float stat;
  float after;  ///< at the main scene's rate, 5 every 60 s
};

TEST(TimeAway, DrainsAtTheScenesRateButNeverBelowAThird) {
  // An hour at 5 a minute would take 300 from 80, so the floor of 33 holds. A stat already under
  // the floor, such as 12, is neither drained nor raised to it.
  const AwayCase cases[] = {
      {"none", 0, 0, 80, 80},
      {"five minutes", 300, 300, 80, 55},  // five drains of 5
      {"an hour", kHour, kHour, 80, 33},
      {"three days", 3 * kDay, 3 * kDay, 100, 33},
      {"forty days count as thirty", 40 * kDay, 30 * kDay, 100, 33},
      {"a clock that went back", -5 * kHour, 0, 80, 80},
      {"a stat already below the floor", 3 * kDay, 3 * kDay, 12, 12},
      {"a stat at the floor", kHour, kHour, 33, 33},
  };
  for (const AwayCase& c : cases) {
    // The seconds are limited to between 0 and 30 days before they reach Drained, so a clock set
    // back drains nothing.
    const std::int64_t counted = TimeAway::Counted(kLast, kLast + c.now);
    EXPECT_EQ(counted, c.counted) << c.name;
    EXPECT_FLOAT_EQ(TimeAway::Drained(c.stat, counted, 5, 60), c.after) << c.name;
  }
}

TEST(TimeAway, ARateOfNoSecondsDrainsToTheFloor) {
  // An interval of 0 seconds must not be divided by: one second away is enough to reach the floor,
  // and no time away changes nothing.
  EXPECT_FLOAT_EQ(TimeAway::Drained(90, 1, 5, 0), 33);
  EXPECT_FLOAT_EQ(TimeAway::Drained(90, 0, 5, 0), 90);
}

TEST(TimeAway, TellsTheTimeInTheLargestWholeUnit) {
  // Less than a minute is still told as one minute, and later units round down. Hours run on past
  // a day, as 47 shows, while 48 hours are told as 2 days.
  EXPECT_EQ(TimeAway::Told(59), "1 minute");
  EXPECT_EQ(TimeAway::Told(45 * 60), "45 minutes");
  EXPECT_EQ(TimeAway::Told(kHour + 59 * 60), "1 hour");
  EXPECT_EQ(TimeAway::Told(3 * kHour + 10), "3 hours");
  EXPECT_EQ(TimeAway::Told(47 * kHour), "47 hours");
  EXPECT_EQ(TimeAway::Told(3 * kDay), "3 days");
  EXPECT_EQ(TimeAway::Told(TimeAway::kLongestSeconds), "more than 30 days");
}

TEST(ReturnGreeting, SaysHowLongAndHowThePetFeels) {
  using Mood = game::MascotMood::Mood;
  EXPECT_EQ(game::ReturnGreeting::Greeting(3 * kHour, Mood::kContent),
            "You were away 3 hours. Your pet missed you.");
  EXPECT_EQ(game::ReturnGreeting::Greeting(2 * kDay, Mood::kSoSo),
            "You were away 2 days. Your pet missed you and is getting hungry.");
  EXPECT_EQ(game::ReturnGreeting::Greeting(kHour, Mood::kSad),
            "You were away 1 hour. Your pet missed you and needs some care.");
}

}  // namespace
