/*
 * Holds the friend's lines in one fixed table and picks one for a given moment. Choose tests each
 * line with Fits, which sorts the hour and the steps into the table's classes through TimeOf and
 * WalkedOf, and then takes one of the indices that passed. Nothing is remembered between calls:
 * the caller keeps the number of greetings and the last index and passes both in.
 */
#include "Assets/Scripts/FriendLines.h"

namespace game {

namespace {

using T = FriendLines::DayTime;
using W = FriendLines::Walked;
// The moods are kept as ints because a line stores its mood as an int, where -1 can stand for any
// mood.
constexpr int kContent = static_cast<int>(MascotMood::Mood::kContent);
constexpr int kSoSo = static_cast<int>(MascotMood::Mood::kSoSo);
constexpr int kSad = static_cast<int>(MascotMood::Mood::kSad);

}  // namespace

const std::vector<FriendLines::Line>& FriendLines::All() {
  // A line is known by its place in this table. The introduction must stay first, since Choose
  // looks for index 0, and it must carry no condition so that it fits every moment.
  static const std::vector<Line> lines{
      // Any day.
      {"Oh, hello! I'm Pip. Thanks for walking all this way with your pet. Let's keep Quorvale "
       "clean together!"},
      {"Pip here! I found a shiny pebble by the river. Your pet can have it."},
      {"Did you see the snow on the tall pines? Quorvale looks its best today."},
      {"Every piece of trash you pick up makes the valley a little brighter."},
      {"I like it when you visit. The path feels shorter with friends."},
      {"Your pet told me a secret: it likes the sound of your footsteps."},
      {"The birds have been singing about you two all week."},
      {"Careful on the ice! I slipped twice this morning. Well, three times."},
      // The time of day.
      {"Good morning! The air is crisp, just right for a walk.", T::kMorning},
      {"Up early? The valley is still yawning.", T::kMorning},
      {"A fine afternoon! The sun is warm on the snow.", T::kAfternoon},
      {"Lunch was berries again. Do you think your pet likes berries?", T::kAfternoon},
      {"The sky turns pink over the hills at this hour. Look!", T::kEvening},
      {"Evening already? Time flies when you wander.", T::kEvening},
      {"Shh, the owls are awake. What brings you out so late?", T::kNight},
      {"The stars are out. Your pet should get some sleep soon!", T::kNight},
      // The day's steps.
      {"Just starting out? Every walk begins with one step.", T::kAny, W::kLittle},
      {"Your pet's feet are itching for a walk. Shall we go round the pond?", T::kAny, W::kLittle},
      {"You've been walking a good while today. Nice pace!", T::kAny, W::kSome},
      {"Look at you two, out and about! The trees are waving.", T::kAny, W::kSome},
      {"So many steps today! You must have crossed half the valley.", T::kAny, W::kLots},
      {"Wow, what a walk! Sit down, have some of my tea.", T::kAny, W::kLots},
      // The pet's mood.
      {"Your pet is beaming! You're taking great care of it.", T::kAny, W::kAny, kContent},
      {"Your pet looks a little tired. A walk and a tidy-up would cheer it up.", T::kAny, W::kAny,
       kSoSo},
      {"Oh no, your pet looks sad. Let's walk together and pick up some trash.", T::kAny, W::kAny,
       kSad},
      {"A friend and a bit of fresh air work wonders. Chin up, little one!", T::kAny, W::kAny,
       kSad},
      // The streak.
      {"Three days in a row! You two are becoming real explorers.", T::kAny, W::kAny, -1, 3},
      {"A whole week of walks! The valley will write songs about you.", T::kAny, W::kAny, -1, 7},
  };
  return lines;
}

FriendLines::DayTime FriendLines::TimeOf(int hour) {
  // Each range includes its first hour and excludes its last: 11 is morning, 12 is afternoon. What
  // no range takes, 22 to 23 and 0 to 4, falls through to night.
  if (hour >= 5 && hour < 12) return DayTime::kMorning;
  if (hour >= 12 && hour < 18) return DayTime::kAfternoon;
  if (hour >= 18 && hour < 22) return DayTime::kEvening;
  return DayTime::kNight;
}

FriendLines::Walked FriendLines::WalkedOf(int steps) {
  // The tests run upwards, so each needs an upper bound only: 1999 is little, 2000 is some, 8000
  // is lots.
  if (steps < 2000) return Walked::kLittle;
  if (steps < 8000) return Walked::kSome;
  return Walked::kLots;
}

bool FriendLines::Fits(const Line& line, const Moment& m) {
  // All four conditions must hold, and an unset one passes. The streak is a minimum, not an exact
  // match: a streak of 8 fits both the line from 3 and the line from 7.
  return (line.time == DayTime::kAny || line.time == TimeOf(m.hour)) &&
         (line.walked == Walked::kAny || line.walked == WalkedOf(m.steps)) &&
         (line.mood < 0 || line.mood == static_cast<int>(m.mood)) &&
         (line.streakFrom < 0 || m.streak >= line.streakFrom);
}

int FriendLines::Choose(const Moment& moment, int greeting, int previous) {
  std::vector<int> fitting;
  const std::vector<Line>& lines = All();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (Fits(lines[i], moment)) fitting.push_back(static_cast<int>(i));
  }
  // The first greeting is the friend's introduction; then round the lines that fit, from a
  // place the hour sets, stepping past the line just said.
  if (greeting == 0 && !fitting.empty() && fitting[0] == 0 && previous != 0) return 0;
  // n is never 0, because the lines for any day pass Fits at every moment; without them the
  // remainder below would divide by zero.
  const std::size_t n = fitting.size();
  const std::size_t at = static_cast<std::size_t>(greeting + moment.hour) % n;
  return fitting[at] != previous || n == 1 ? fitting[at] : fitting[(at + 1) % n];
}

}  // namespace game
