#include "Assets/Scripts/StepWeekChart.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "Assets/Scripts/CalendarDay.h"
#include "Assets/Scripts/StepHistory.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/DateService.h"
#include "engine/core/List.h"
#include "engine/core/NumberText.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/Runtime.h"
#include "engine/widgets/Bar.h"
#include "engine/widgets/TextLabel.h"

namespace game {

namespace {

// Indexed by weekday with 0 for Monday, the numbering LoadWeek stores.
constexpr std::array<const char*, 7> kInitials = {"M", "T", "W", "T", "F", "S", "S"};

}  // namespace

const wp::ClassInfo& StepWeekChart::StaticClass() {
  static const wp::ClassInfo info = wp::ClassBuilder<StepWeekChart>("StepWeekChart")
                                        .Field("gameLogic", &StepWeekChart::gameLogic)
                                        .Field("bars", &StepWeekChart::bars)
                                        .Field("dayLabels", &StepWeekChart::dayLabels)
                                        .Field("totalLabels", &StepWeekChart::totalLabels)
                                        .Field("scaleTop", &StepWeekChart::scaleTop)
                                        .Field("scaleHalf", &StepWeekChart::scaleHalf)
                                        .Field("barColor", &StepWeekChart::barColor)
                                        .Field("todayColor", &StepWeekChart::todayColor)
                                        .Field("labelColor", &StepWeekChart::labelColor)
                                        .Field("dailyGoal", &StepWeekChart::dailyGoal)
                                        .Field("goalLine", &StepWeekChart::goalLine)
                                        .Build();
  return info;
}

void StepWeekChart::Update() {
  // The pedometer's day, so that the chart turns over with the count and not a minute apart;
  // the date service when the pedometer has never run.
  std::string today = runtime().prefs().GetString("LastRecordedDate");
  if (!CalendarDay::Parse(today)) today = runtime().date().Today();
  if (today != shownDay) LoadWeek(today);

  const int todaySteps = gameLogic->Steps;
  const int best = std::max(*std::max_element(past.begin(), past.end()), todaySteps);
  // With a goal the scale takes it in, so that its line is on the chart.
  const int top = ScaleFor(dailyGoal.IsValid() ? std::max(best, dailyGoal->goal) : best);
  if (dailyGoal.IsValid())
    PlaceGoalLine(static_cast<float>(dailyGoal->goal) / static_cast<float>(top));
  scaleTop->text = ShortCount(top);
  scaleHalf->text = ShortCount(top / 2);
  for (int i = 0; i < kDays; ++i) {
    const bool isToday = i == kDays - 1;
    const int steps = isToday ? todaySteps : past[static_cast<std::size_t>(i)];
    const wp::Color& colour = isToday ? todayColor : labelColor;
    wp::Bar& bar = *wp::At(bars, i)->GetComponent<wp::Bar>();
    bar.value = static_cast<float>(std::max(steps, 0)) / static_cast<float>(top);
    bar.fillColor = isToday ? todayColor : barColor;
    wp::TextLabel& label = *wp::At(dayLabels, i)->GetComponent<wp::TextLabel>();
    label.text = kInitials[static_cast<std::size_t>(weekdays[static_cast<std::size_t>(i)])];
    label.color = colour;
    // In one colour for every day: two labels of the same text in two colours would have the
    // drawing re-tint one cached text twice a frame. Today stands out by its bar and initial.
    wp::TextLabel& total = *wp::At(totalLabels, i)->GetComponent<wp::TextLabel>();
    total.text = ShortCount(steps);
    total.color = labelColor;
  }
}

void StepWeekChart::PlaceGoalLine(float share) {
  // Where a bar's fill of that share ends: the bars' track, less the fill's inset.
  const wp::UiRect& bar = wp::At(bars, 0)->rect.value();
  const float low = bar.position.y + bar.size.y / 2 - kBarInset;
  const float high = bar.position.y - bar.size.y / 2 + kBarInset;
  goalLine->rect.value().position.y = low + (high - low) * share;
}

int StepWeekChart::ScaleFor(int best) {
  constexpr int kLeast = 100;
  int power = kLeast;
  // Stops before the power itself would overflow; a day never holds that many steps.
  while (power <= std::numeric_limits<int>::max() / 10) {
    for (const int step : {1, 2, 5}) {
      if (power * step >= best) return power * step;
    }
    power *= 10;
  }
  return std::max(best, 1);
}

std::string StepWeekChart::ShortCount(int steps) {
  constexpr int kPlainBelow = 10000;
  if (steps < kPlainBelow) return wp::FormatInt(steps);
  const std::int64_t hundreds = (static_cast<std::int64_t>(steps) + 50) / 100;
  std::string text = wp::FormatInt(hundreds / 10);
  if (hundreds % 10 != 0 && hundreds < 1000) text += "." + wp::FormatInt(hundreds % 10);
  return text + "k";
}

void StepWeekChart::LoadWeek(const std::string& today) {
  // Noted before parsing, so a date text that cannot be read is not loaded again on every frame.
  shownDay = today;
  // The daily step store reports an unreadable history; here it simply shows no past days.
  const StepHistory history =
      StepHistory::Parse(runtime().prefs().GetString("StepHistory")).value_or(StepHistory());
  const std::optional<CalendarDay> day = CalendarDay::Parse(today);
  // An unreadable date still needs some day to count weekdays from; the past totals are then set
  // to 0 below.
  const CalendarDay last = day.value_or(CalendarDay(0));
  for (int i = 0; i < kDays; ++i) {
    // Index 0 is six days before today and index 6 is today itself, which gets a weekday but no
    // slot in past.
    const CalendarDay d = last.Plus(i - (kDays - 1));
    weekdays[static_cast<std::size_t>(i)] = d.weekday();
    if (i < kDays - 1) past[static_cast<std::size_t>(i)] = day ? history.StepsOn(d) : 0;
  }
}

}  // namespace game
