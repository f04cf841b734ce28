/*
 * Redraws seven day bars every frame from a cached week and the live step count. The stored
 * history is parsed again only when the day's text differs from the one last loaded; between those
 * loads just today's figure can move. Since all bars share one scale, a rising count for today can
 * also shrink the bars of earlier days.
 */
#include "Assets/Scripts/StepWeekChart.h"

#include <algorithm>
#include <optional>

#include "Assets/Scripts/CalendarDay.h"
#include "Assets/Scripts/StepHistory.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/DateService.h"
#include "engine/core/List.h"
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
                                        .Field("barColor", &StepWeekChart::barColor)
                                        .Field("todayColor", &StepWeekChart::todayColor)
                                        .Field("labelColor", &StepWeekChart::labelColor)
                                        .Build();
  return info;
}

void StepWeekChart::Update() {
  // The pedometer's day, so that the chart turns over with the count and not a minute apart;
  // the date service when the pedometer has never run.
  std::string today = runtime().prefs().GetString("LastRecordedDate");
  if (!CalendarDay::Parse(today)) today = runtime().date().Today();
  // LoadWeek must run before the loop below, which reads the past and weekdays arrays it fills.
  if (today != shownDay) LoadWeek(today);

  const int todaySteps = gameLogic->Steps;
  // The 1 keeps the division below defined in a week without steps. With a past best of 8000 and
  // 4000 today, today's bar is 0.5; at 10000 today it is 1 and the old best drops to 0.8.
  const int best = std::max({*std::max_element(past.begin(), past.end()), todaySteps, 1});
  for (int i = 0; i < kDays; ++i) {
    const bool isToday = i == kDays - 1;
    const int steps = isToday ? todaySteps : past[static_cast<std::size_t>(i)];
    wp::Bar& bar = *wp::At(bars, i)->GetComponent<wp::Bar>();
    bar.value = static_cast<float>(steps) / static_cast<float>(best);
    bar.fillColor = isToday ? todayColor : barColor;
    wp::TextLabel& label = *wp::At(dayLabels, i)->GetComponent<wp::TextLabel>();
    label.text = kInitials[static_cast<std::size_t>(weekdays[static_cast<std::size_t>(i)])];
    label.color = isToday ? todayColor : labelColor;
  }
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
