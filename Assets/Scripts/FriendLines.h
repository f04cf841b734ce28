#pragma once

#include <string>
#include <vector>

#include "Assets/Scripts/MascotMood.h"

namespace game {

/// What the friend says when greeted: lines of its own for the time of day, the day's steps,
/// the pet's mood and the streak of days walked, and lines for any day. A greeting picks among
/// the lines that fit, going round them so that the same line never comes twice in a row.
class FriendLines {
 public:
  enum class DayTime { kAny, kMorning, kAfternoon, kEvening, kNight };
  enum class Walked { kAny, kLittle, kSome, kLots };

  /// What a line is for; kAny, or below 0 for the streak, fits everything.
  struct Line {
    const char* text = "";
    DayTime time = DayTime::kAny;
    Walked walked = Walked::kAny;
    int mood = -1;        ///< a MascotMood::Mood, or -1
    int streakFrom = -1;  ///< days in a row at least, or -1
  };
  /// The moment of a greeting.
  struct Moment {
    int hour = 12;
    int steps = 0;  ///< today's
    MascotMood::Mood mood = MascotMood::Mood::kContent;
    int streak = 0;  ///< days in a row the walk goal was met
  };

  [[nodiscard]] static const std::vector<Line>& All();
  [[nodiscard]] static DayTime TimeOf(int hour);
  [[nodiscard]] static Walked WalkedOf(int steps);
  [[nodiscard]] static bool Fits(const Line& line, const Moment& moment);
  /// The index in All() of the line for the `greeting`-th greeting (from 0) at `moment`,
  /// other than `previous` (an index, or -1).
  [[nodiscard]] static int Choose(const Moment& moment, int greeting, int previous);
};

}  // namespace game
