/*
 * Checks the chart of the last seven days against the stored history and today's running count.
 * ChartScene adds the chart to the pedometer scene, and its helpers read all bars, labels and
 * highlights back as single values to compare. The store is filled before Start, and at least one
 * frame must pass before the chart is read.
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
    // Bar and label i stand for the same day, with the oldest at 0 and today at 6.
    for (int i = 0; i < 7; ++i) {
      const wp::ObjectRef bar = rt.CreateObject("Bar" + std::to_string(i));
      bar->AddComponent<wp::Bar>();
      chart->bars.push_back(bar);
      const wp::ObjectRef label = rt.CreateObject("Label" + std::to_string(i));
      label->AddComponent<wp::TextLabel>();
      chart->dayLabels.push_back(label);
    }
  }
  [[nodiscard]] std::vector<float> Values() const {
    std::vector<float> v;
    for (const wp::ObjectRef& b : chart->bars) v.push_back(b->GetComponent<wp::Bar>()->value);
    return v;
  }
  [[nodiscard]] std::string Initials() const {
    std::string s;
    for (const wp::ObjectRef& l : chart->dayLabels) s += l->GetComponent<wp::TextLabel>()->text;
    return s;
  }
  // Returns a bit mask: bit i is set when bar and label i both have the highlight colour. A result
  // of 1 << 6 therefore means the last day and no other.
  [[nodiscard]] int Highlighted() const {
    int n = 0;
    for (int i = 0; i < 7; ++i) {
      const bool bar = chart->bars[i]->GetComponent<wp::Bar>()->fillColor == chart->todayColor;
      const bool label =
          chart->dayLabels[i]->GetComponent<wp::TextLabel>()->color == chart->todayColor;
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
  s.rt.prefs().SetString("LastRecordedDate", "20261223");
  s.rt.prefs().SetInt("DailySteps", 100);
  s.Start();
  s.Frame(s.kDown);
  // Thursday the 17th to Wednesday the 23rd.
  EXPECT_EQ(s.Initials(), "TFSSMTW");
  // Bars are scaled to the week's highest count, here 400: 200 gives 0.5 and today's 100 gives
  // 0.25. The 999 of the 16th must not affect the scale.
  EXPECT_EQ(s.Values(), (std::vector<float>{0, 0.5F, 0, 0, 0, 1, 0.25F}));
  EXPECT_EQ(s.Highlighted(), 1 << 6);

  // Past midnight the week moves on by a day once the pedometer has closed the 23rd.
  s.rt.SetDate(std::make_unique<wp::FixedDateService>("20261224"));
  // Runs a full minute at 60 frames a second, since the pedometer does not notice a new date at
  // once.
  for (int frame = 0; frame < 60 * 60; ++frame) s.Frame(s.kDown);
  EXPECT_EQ(s.Initials(), "FSSMTWT");
  // Everything moves one place to the left. The 100 steps of the 23rd now come from the history,
  // and today starts at 0.
  EXPECT_EQ(s.Values(), (std::vector<float>{0.5F, 0, 0, 0, 1, 0.25F, 0}));
  EXPECT_EQ(s.Highlighted(), 1 << 6);
}

TEST(StepWeekChart, AnUnreadableHistoryShowsOnlyToday) {
  ChartScene s;
  s.rt.prefs().SetString("StepHistory", "not a history");
  s.rt.prefs().SetString("LastRecordedDate", "20261223");
  s.rt.prefs().SetInt("DailySteps", 30);
  s.Start();
  s.Frame(s.kDown);
  // With the history ignored, today's 30 is the highest count and fills its bar.
  EXPECT_EQ(s.Values(), (std::vector<float>{0, 0, 0, 0, 0, 0, 1}));
}

}  // namespace
}  // namespace game
