/*
 * Keeps the goal, streak, ring and labels in line with today's steps, and starts a timed
 * celebration when the goal is met. Refresh settles the day, has LoadDay read the history when
 * that day changes, adds the kept steps to the live count and hands the total to Show. Restore has
 * to run before the first Update, which writes the goal to the store and would otherwise replace
 * the saved one.
 */
#include "Assets/Scripts/DailyGoal.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/ClassBuilder.h"
#include "engine/core/DateService.h"
#include "engine/core/GameObject.h"
#include "engine/core/HapticsService.h"
#include "engine/core/NumberText.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/Runtime.h"

namespace game {

const wp::ClassInfo& DailyGoal::StaticClass() {
  using C = DailyGoal;
  static const wp::ClassInfo info = wp::ClassBuilder<C>("DailyGoal")
                                        .Field("goal", &C::goal)
                                        .Field("streak", &C::streak)
                                        .Field("gameLogic", &C::gameLogic)
                                        .Field("stepData", &C::stepData)
                                        .Field("ring", &C::ring)
                                        .Field("shareText", &C::shareText)
                                        .Field("goalText", &C::goalText)
                                        .Field("streakText", &C::streakText)
                                        .Field("celebration", &C::celebration)
                                        .Field("celebrateSeconds", &C::celebrateSeconds)
                                        .Operation("RaiseGoal", &C::RaiseGoal)
                                        .Operation("LowerGoal", &C::LowerGoal)
                                        .Build();
  return info;
}

int DailyGoal::Streak(const StepHistory& history, CalendarDay today, int todaySteps, int goal) {
  // An unfinished today does not break the streak. With a goal of 5,000 and past days of 6,000,
  // 5,200 and 4,000 steps, latest first, the result is 2 while today has 3,000 steps and 3 once it
  // reaches 5,000.
  int days = todaySteps >= goal ? 1 : 0;
  // The history holds StepHistory::kDays days at most, and a day without a total ends the walk.
  for (CalendarDay day = today.Plus(-1); history.StepsOn(day) >= goal; day = day.Plus(-1)) ++days;
  return days;
}

std::string DailyGoal::Grouped(int steps) {
  std::string digits = wp::FormatInt(steps);
  const std::size_t sign = digits[0] == '-' ? 1 : 0;
  // Signed, as the position can drop below zero: "1234567" gets commas at 4 and 1, giving
  // "1,234,567", and stops at -2. Stopping at the sign keeps "-500" from becoming "-,500".
  for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3;
       at > static_cast<std::ptrdiff_t>(sign); at -= 3) {
    digits.insert(static_cast<std::size_t>(at), 1, ',');
  }
  return digits;
}

void DailyGoal::RaiseGoal() {
  // A goal between steps stops at the limit: 49,800 goes to 50,000, not 50,300.
  goal = std::min(mostGoal, goal + goalStep);
}

void DailyGoal::LowerGoal() {
  goal = std::max(leastGoal, goal - goalStep);
}

void DailyGoal::Restore() {
  // With nothing stored, the goal given by the scene stays, held to the same limits.
  goal = std::clamp(runtime().prefs().GetInt(goalKey, goal), leastGoal, mostGoal);
}

void DailyGoal::Start() {
  (void)Refresh();
}

void DailyGoal::Update() {
  wp::PreferenceStore& prefs = runtime().prefs();
  prefs.SetInt(goalKey, goal);
  // Refresh has to be called first, because it sets shownDay_ for the second test. The stored day
  // keeps the celebration from repeating after a restart or a change of goal.
  if (Refresh() >= goal && prefs.GetString(celebratedKey) != shownDay_) Celebrate(shownDay_);
  // A negative time means no celebration is running; Celebrate starts it at 0.
  if (celebratingFor_ >= 0) {
    celebratingFor_ += runtime().deltaTime();
    if (celebratingFor_ >= celebrateSeconds) {
      celebration->SetActive(false);
      celebratingFor_ = -1;
    }
  }
}

int DailyGoal::Refresh() {
  // Also keeps the goal above zero, which the division in Show and the end of the walk in Streak
  // rely on.
  goal = std::clamp(goal, leastGoal, mostGoal);
  // The pedometer's day, as the week chart has it: the streak turns over with the count.
  std::string today = runtime().prefs().GetString("LastRecordedDate");
  // Without a readable recorded day, the date service's day is used.
  if (!CalendarDay::Parse(today)) today = runtime().date().Today();
  if (today != shownDay_) LoadDay(today);
  const int todaySteps = pastSteps_ + gameLogic->Steps;
  Show(todaySteps);
  return todaySteps;
}

void DailyGoal::LoadDay(const std::string& today) {
  shownDay_ = today;
  history_ = stepData->ReadHistory();
  const std::optional<CalendarDay> day = CalendarDay::Parse(today);
  pastSteps_ = day ? history_.StepsOn(*day) : 0;
  // No clamped goal equals -1, so Show works out the streak for the new day even if the goal and
  // steps are unchanged.
  shownGoal_ = -1;
}

void DailyGoal::Show(int todaySteps) {
  if (goal == shownGoal_ && todaySteps == shownSteps_) return;
  const std::optional<CalendarDay> day = CalendarDay::Parse(shownDay_);
  streak = day ? Streak(history_, *day, todaySteps, goal) : 0;
  if (goal != shownGoal_) goalText->text = "Goal: " + Grouped(goal) + " steps";
  const float share = static_cast<float>(todaySteps) / static_cast<float>(goal);
  ring->value = share;
  if (todaySteps != shownSteps_ || goal != shownGoal_) {
    // The text is capped at 999%, while the ring gets the full share: 2,000 of 5,000 steps gives
    // 0.4 and "40%".
    shareText->text = wp::FormatInt(std::lround(std::min(share, 9.99F) * 100)) + "%";
  }
  if (streak != shownStreak_) {
    streakText->text = streak == 0 ? "No streak yet" : wp::FormatInt(streak) + "-day streak";
  }
  shownGoal_ = goal;
  shownSteps_ = todaySteps;
  shownStreak_ = streak;
}

void DailyGoal::Celebrate(const std::string& today) {
  // Storing the day makes the test in Update fail from the next frame on, so the timer is not set
  // back to 0 each frame.
  runtime().prefs().SetString(celebratedKey, today);
  celebration->SetActive(true);
  celebratingFor_ = 0;
  runtime().haptics().Play(wp::Haptic::kGoal);
  runtime().log().Info("Daily goal met: " + Grouped(goal) + " steps!");
}

}  // namespace game
