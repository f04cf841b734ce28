/*
 * Runs the week chart beside a live pedometer and reads back what its widgets show. Counts for
 * past days come from StepHistory and today's from the hub; the chart picks a scale from the best
 * day and sets each bar to its share of that scale. ChartScene builds and wires the widgets, and
 * its helpers gather their state into values that compare in one line. Preferences have to be
 * seeded before Start, and a frame has to run before the widgets are read.
 */
#include "Assets/Scripts/StepWeekChart.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/DateService.h"
#include "engine/core/PreferenceStore.h"
#include "engine/widgets/Bar.h"
#include "engine/widgets/TextLabel.h"
#include "tests/Assets/Scripts/PedometerScene.h"

namespace game {
namespace {

using testing::PedometerScene;

/// The pedometer scene with a week chart of seven bars and labels on the steps screen.
struct ChartScene : PedometerScene {
  ChartScene() {
    chart = rt.CreateObjectWith<StepWeekChart>("WeekChart");
    chart->gameLogic = hub;
    // The three lists run in parallel: index i in each stands for the same day, from the oldest at
    // 0 to today at 6.
    for (int i = 0; i < 7; ++i) {
      const wp::ObjectRef bar = rt.CreateObject("Bar" + std::to_string(i));
      bar->AddComponent<wp::Bar>();
      chart->bars.push_back(bar);
      const wp::ObjectRef label = rt.CreateObject("Label" + std::to_string(i));
      label->AddComponent<wp::TextLabel>();
      chart->dayLabels.push_back(label);
      const wp::ObjectRef total = rt.CreateObject("Total" + std::to_string(i));
      total->AddComponent<wp::TextLabel>();
      chart->totalLabels.push_back(total);
    }
    chart->scaleTop = rt.CreateObject("ScaleTop")->AddComponent<wp::TextLabel>();
    chart->scaleHalf = rt.CreateObject("ScaleHalf")->AddComponent<wp::TextLabel>();
  }
  [[nodiscard]] std::vector<float> Values() const {
    std::vector<float> v;
    for (const wp::ObjectRef& b : chart->bars) v.push_back(b->GetComponent<wp::Bar>()->value);
    return v;
  }
  [[nodiscard]] std::vector<std::string> Totals() const {
    std::vector<std::string> v;
    for (const wp::ObjectRef& l : chart->totalLabels)
      v.push_back(l->GetComponent<wp::TextLabel>()->text);
    return v;
  }
  [[nodiscard]] std::string Scale() const {
    return chart->scaleHalf->text + " / " + chart->scaleTop->text;
  }
  [[nodiscard]] std::string Initials() const {
    std::string s;
    for (const wp::ObjectRef& l : chart->dayLabels) s += l->GetComponent<wp::TextLabel>()->text;
    return s;
  }
  [[nodiscard]] int Highlighted() const {
    int n = 0;
    for (int i = 0; i < 7; ++i) {
      const bool bar = chart->bars[i]->GetComponent<wp::Bar>()->fillColor == chart->todayColor;
      const bool label =
          chart->dayLabels[i]->GetComponent<wp::TextLabel>()->color == chart->todayColor;
      // One bit for each index where both the bar and its label have today's colour. A result of 1
      // << 6 therefore means the last day is highlighted and no other; a bar coloured without its
      // label adds nothing.
      if (bar && label) n += 1 << i;
    }
    return n;
  }
  wp::Ref<StepWeekChart> chart;
};

TEST(StepWeekChart, ShowsTheLastSevenDaysWithTodayLastAndHighlighted) {
  ChartScene s;
  // 20261223 is a Wednesday; the 16th has fallen out of the week.
  s.rt.prefs().SetString("StepHistory", "20261216:999,20261218:200,20261222:400");
  // The stored date equals the scene's date, so the 100 steps load as today's count instead of
  // being closed into the history.
  s.rt.prefs().SetString("LastRecordedDate", "20261223");
  s.rt.prefs().SetInt("DailySteps", 100);
  s.Start();
  s.Frame(s.kDown);
  EXPECT_EQ(s.Initials(), "TFSSMTW");
  // The best day, 400, puts the scale's top at 500.
  EXPECT_EQ(s.Values(), (std::vector<float>{0, 0.4F, 0, 0, 0, 0.8F, 0.2F}));
  EXPECT_EQ(s.Totals(), (std::vector<std::string>{"0", "200", "0", "0", "0", "400", "100"}));
  EXPECT_EQ(s.Scale(), "250 / 500");
  EXPECT_EQ(s.Highlighted(), 1 << 6);

  // Past midnight the week moves on by a day once the pedometer has closed the 23rd.
  s.rt.SetDate(std::make_unique<wp::FixedDateService>("20261224"));
  // The pedometer notices a new date within a minute rather than at once, so the frames run long
  // enough for its check to come round.
  for (int frame = 0; frame < 60 * 60; ++frame) s.Frame(s.kDown);
  EXPECT_EQ(s.Initials(), "FSSMTWT");
  // Everything moves one place to the left. The 100 steps of the 23rd now come from the history,
  // and the new day starts empty at the end.
  EXPECT_EQ(s.Values(), (std::vector<float>{0.4F, 0, 0, 0, 0.8F, 0.2F, 0}));
  EXPECT_EQ(s.Highlighted(), 1 << 6);
}

TEST(StepWeekChart, AnUnreadableHistoryShowsOnlyToday) {
  ChartScene s;
  s.rt.prefs().SetString("StepHistory", "not a history");
  s.rt.prefs().SetString("LastRecordedDate", "20261223");
  s.rt.prefs().SetInt("DailySteps", 30);
  s.Start();
  s.Frame(s.kDown);
  // The best day is 30, so the smallest scale of 100 applies and the bar stands at 30 / 100 = 0.3.
  EXPECT_EQ(s.Values(), (std::vector<float>{0, 0, 0, 0, 0, 0, 0.3F}));
}

TEST(StepWeekChart, AWeekWithoutStepsIsEmptyOnTheSmallestScale) {
  ChartScene s;
  s.rt.prefs().SetString("LastRecordedDate", "20261223");
  s.Start();
  s.Frame(s.kDown);
  // With no steps the scale still has a top of 100, so the shares are 0 / 100 and never a division
  // by zero.
  EXPECT_EQ(s.Values(), std::vector<float>(7, 0));
  EXPECT_EQ(s.Totals(), std::vector<std::string>(7, "0"));
  EXPECT_EQ(s.Scale(), "50 / 100");
}

TEST(StepWeekChart, TheScaleIsARoundNumberAtOrAboveTheBestDay) {
  // Tops are 1, 2 or 5 times a power of ten and at least 100: 101 goes to 200, 501 to 1000 and
  // 12345 to 20000. A best day that is itself such a number keeps it. After 2000000000 the next
  // step would be 5000000000, too large for a 32-bit int.
  const struct {
    int best;
    int top;
  } cases[] = {{0, 100},      {1, 100},       {100, 100},
               {101, 200},    {400, 500},     {501, 1000},
               {8214, 10000}, {12345, 20000}, {2000000000, 2000000000}};
  for (const auto& c : cases) EXPECT_EQ(StepWeekChart::ScaleFor(c.best), c.top) << c.best;
}

TEST(StepWeekChart, ALabelsCountIsShortEnoughForItsBar) {
  // Counts below 10000 are written out. Above that, thousands carry one decimal, dropped when it
  // is zero: 12345 gives 12.3k, while 12960 rounds to 13.0 and shows as 13k. 99960 rounds up to
  // 100k, and from there no decimal is shown.
  const struct {
    int steps;
    const char* text;
  } cases[] = {{0, "0"},         {640, "640"},   {9999, "9999"},  {10000, "10k"},
               {12345, "12.3k"}, {12960, "13k"}, {99960, "100k"}, {123456, "123k"}};
  for (const auto& c : cases) EXPECT_EQ(StepWeekChart::ShortCount(c.steps), c.text) << c.steps;
}

}  // namespace
}  // namespace game
