/*
 * Tests which line the friend says for a given hour, step count, mood and streak. Choose returns
 * an index into All, and it takes the greeting number and the previous index so that successive
 * greetings vary. The tests walk through many greetings and collect the texts they hear.
 */
#include "Assets/Scripts/FriendLines.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace game {
namespace {

using Mood = MascotMood::Mood;
using Moment = FriendLines::Moment;

// Looks the chosen index up in the list and returns its text.
std::string Said(const Moment& m, int greeting, int previous) {
  return FriendLines::All()[static_cast<std::size_t>(FriendLines::Choose(m, greeting, previous))]
      .text;
}

TEST(FriendLines, HasTwentyFourLinesAtLeastAndSomeForEveryMoment) {
  EXPECT_GE(FriendLines::All().size(), 24U);
  for (const int hour : {3, 8, 14, 20}) {
    for (const int steps : {0, 4000, 12000}) {
      for (const Mood mood : {Mood::kContent, Mood::kSoSo, Mood::kSad}) {
        const Moment m{hour, steps, mood, 0};
        std::set<std::string> heard;
        // No line has index -1, so the first greeting has nothing to avoid.
        int previous = -1;
        for (int g = 0; g < 10; ++g) {
          const int line = FriendLines::Choose(m, g, previous);
          ASSERT_NE(line, previous) << "never the same line twice in a row";
          ASSERT_TRUE(FriendLines::Fits(FriendLines::All()[static_cast<std::size_t>(line)], m));
          heard.insert(FriendLines::All()[static_cast<std::size_t>(line)].text);
          previous = line;
        }
        // Ten greetings must bring at least five different texts, so merely alternating between
        // two lines would fail.
        EXPECT_GE(heard.size(), 5U) << hour << " h, " << steps << " steps";
      }
    }
  }
}

TEST(FriendLines, TheMomentChoosesWhichLinesFit) {
  const struct {
    Moment moment;
    const char* heard = nullptr;  ///< a line only this moment may bring
  } cases[] = {
      {{8, 0, Mood::kContent, 0}, "Good morning! The air is crisp, just right for a walk."},
      {{23, 0, Mood::kContent, 0}, "Shh, the owls are awake. What brings you out so late?"},
      {{14, 12000, Mood::kContent, 0}, "Wow, what a walk! Sit down, have some of my tea."},
      {{14, 0, Mood::kSad, 0},
       "Oh no, your pet looks sad. Let's walk together and pick up some "
       "trash."},
      {{14, 0, Mood::kContent, 7}, "A whole week of walks! The valley will write songs about you."},
  };
  for (const auto& c : cases) {
    std::set<std::string> heard;
    int previous = -1;
    // Forty greetings give a line that fits only this moment enough turns to come up.
    for (int g = 0; g < 40; ++g) {
      previous = FriendLines::Choose(c.moment, g, previous);
      heard.insert(FriendLines::All()[static_cast<std::size_t>(previous)].text);
    }
    EXPECT_EQ(heard.count(c.heard), 1U) << c.heard;
    // And no other moment of the same kind brings it.
    Moment other = c.moment;
    // Moves every condition away at once: hour 8 becomes 20, 12000 steps become 0, a sad mood
    // becomes content and a streak of 7 becomes 0.
    other.hour = (other.hour + 12) % 24;
    other.steps = other.steps > 0 ? 0 : other.steps;
    other.mood = c.moment.mood == Mood::kSad ? Mood::kContent : c.moment.mood;
    other.streak = 0;
    for (int g = 0; g < 40; ++g) EXPECT_NE(Said(other, g, -1), c.heard);
  }
}

TEST(FriendLines, TheFirstGreetingIsTheIntroduction) {
  EXPECT_EQ(FriendLines::Choose(Moment{}, 0, -1), 0);
}

}  // namespace
}  // namespace game
