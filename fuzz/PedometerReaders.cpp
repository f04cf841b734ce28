/*
 * Drives the step counter with hostile text in two ways: as a stored step history and as a
 * detector settings file. Both build a Pedometer, put their input in place, start the runtime and
 * step it by fixed frames, so time comes from the frame count and not from a clock. The history
 * reader then compares the saved store with a result worked out on its own; the settings reader
 * bounds the step count. A broken rule ends in abort, which the fuzzer reports as a crash.
 */
#include "fuzz/PedometerReaders.h"

#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>

#include "Assets/Scripts/CalendarDay.h"
#include "Assets/Scripts/GameClasses.h"
#include "Assets/Scripts/GameLogic.h"
#include "Assets/Scripts/StepCounter.h"
#include "Assets/Scripts/StepCounterConfig.h"
#include "Assets/Scripts/StepHistory.h"
#include "Assets/Scripts/StepWeekChart.h"
#include "engine/core/DateService.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/Runtime.h"
#include "engine/platform/headless/TraceAccelerometer.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/SceneError.h"
#include "engine/scene/SettingsFileReader.h"
#include "engine/widgets/Bar.h"
#include "engine/widgets/TextLabel.h"
#include "fuzz/FuzzScratch.h"

namespace wp::fuzz {

namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.0F / 60.0F;

/// A runtime with the game's classes, its log kept, and a hub whose bars are there.
struct Pedometer {
  Runtime rt;
  LogCollector log;
  Ref<game::GameLogic> hub;
  Ref<game::StepCounter> counter;

  explicit Pedometer(std::shared_ptr<game::StepCounterConfig> config) {
    // The sink goes in before anything else is made, so that warnings from the set-up and from the
    // first frame reach CheckLog too.
    rt.log().AddSink(log.AsSink());
    game::RegisterGameClasses(rt.classes());
    hub = rt.CreateObjectWith<game::GameLogic>("Game");
    hub->greenBar = rt.CreateObjectWith<Bar>("GreenBar");
    hub->orangeBar = rt.CreateObjectWith<Bar>("OrangeBar");
    hub->blueBar = rt.CreateObjectWith<Bar>("BlueBar");
    counter = rt.CreateObjectWith<game::StepCounter>("Pedometer");
    counter->gameLogic = hub;
    counter->config.Reset(std::move(config));
  }

  /// Warnings are the player's to read: short, and nothing that drives a terminal.
  void CheckLog() const {
    for (const LogEntry& entry : log.entries()) {
      if (entry.text.size() > 1000) std::abort();
      for (const char c : entry.text) {
        // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would otherwise be
        // negative, count as below 0x20 and abort on a harmless accent.
        if (static_cast<unsigned char>(c) < 0x20) std::abort();
      }
    }
  }
};

/// In order of day, one entry a day, none below 0, at most the days a history keeps.
void CheckHistory(const game::StepHistory& history) {
  const auto& entries = history.entries();
  if (entries.size() > static_cast<std::size_t>(game::StepHistory::kDays)) std::abort();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].steps < 0) std::abort();
    // The strict order rules out duplicate days as well as days out of order.
    if (i > 0 && entries[i - 1].day.days() >= entries[i].day.days()) std::abort();
  }
  // Formatting, parsing and formatting again must give the same text, or a history would change
  // each time it is saved and loaded.
  const auto again = game::StepHistory::Parse(history.Format());
  if (!again || again->Format() != history.Format()) std::abort();
}

/// Ten seconds of the recorded walk in a pocket, read once.
const TraceAccelerometer& Walk() {
  static const TraceAccelerometer walk = [] {
    const TraceAccelerometer whole = TraceAccelerometer::Load(fs::path(WANDERPET_SOURCE_DIR) /
                                                              "tests/data/walk-front-pocket.csv");
    std::vector<TraceAccelerometer::Reading> first;
    // Samples at 0.00, 0.01 and so on to 10.00 seconds make 1001 readings, whatever the spacing in
    // the recording.
    for (int i = 0; i <= 1000; ++i) first.push_back({i * 0.01, whole.ReadingAt(i * 0.01)});
    return TraceAccelerometer(first);
  }();
  return walk;
}

}  // namespace

void ReadStepHistory(std::string_view bytes) {
  const std::string text(bytes);
  const std::optional<game::StepHistory> before = game::StepHistory::Parse(text);
  if (before) CheckHistory(*before);

  Pedometer p(std::make_shared<game::StepCounterConfig>());
  const Ref<game::StepWeekChart> chart = p.rt.CreateObjectWith<game::StepWeekChart>("WeekChart");
  chart->gameLogic = p.hub;
  for (int i = 0; i < 7; ++i) {
    chart->bars.push_back(p.rt.CreateObject("Bar" + std::to_string(i)));
    chart->bars.back()->AddComponent<Bar>();
    chart->dayLabels.push_back(p.rt.CreateObject("Label" + std::to_string(i)));
    chart->dayLabels.back()->AddComponent<TextLabel>();
  }
  // Today is the 23rd while the store was last written on the 22nd with 5 steps, so the first
  // frame has a day to close. All of this has to be in place before StartPhase.
  p.rt.SetDate(std::make_unique<FixedDateService>("20261223"));
  p.rt.prefs().SetString("StepHistory", text);
  p.rt.prefs().SetString("LastRecordedDate", "20261222");
  p.rt.prefs().SetInt("DailySteps", 5);
  p.rt.StartPhase();
  p.rt.Step(kFrame);
  p.CheckLog();

  const std::optional<game::StepHistory> after =
      game::StepHistory::Parse(p.rt.prefs().GetString("StepHistory"));
  // Even when the input was no history at all, the game must have replaced it with one that
  // parses.
  if (!after) std::abort();
  CheckHistory(*after);
  const game::CalendarDay closed = *game::CalendarDay::Parse("20261222");
  int later = 0;
  // Steps already on record for the closed day are added to the 5: an input with 12 steps on the
  // 22nd must end with 17. The sum is made in a long and then capped at the largest int, the most
  // that an entry can hold.
  long expected = 5;
  if (before) {
    for (const auto& e : before->entries()) later += e.day.days() > closed.days() ? 1 : 0;
    expected += before->StepsOn(closed);
  }
  expected = std::min<long>(expected, std::numeric_limits<int>::max());
  const int kept = after->StepsOn(closed);
  // Days after the 22nd push it out only when they fill the whole history by themselves; then it
  // must read 0. With even one place left it must hold the expected sum.
  if (later < game::StepHistory::kDays ? kept != expected : kept != 0) std::abort();
}

void ReadDetectorSettings(std::string_view bytes) {
  const fs::path file = WriteInput(bytes, "StepCounterConfig.json");
  ClassRegistry classes;
  game::RegisterGameClasses(classes);
  AssetLibrary assets(fs::path(WANDERPET_SOURCE_DIR) / "Assets", classes);
  std::shared_ptr<game::StepCounterConfig> config;
  try {
    config = std::dynamic_pointer_cast<game::StepCounterConfig>(
        ReadSettingsFile(file, game::StepCounterConfig::StaticClass(), classes, assets));
  } catch (const SceneError&) {
    return;
  } catch (const FieldError&) {
    return;
  }
  if (config == nullptr) std::abort();
  // Set after reading, so that the file's other values still reach the walking detector when it
  // names a different one.
  config->detector = "peak";
  Pedometer p(config);
  p.rt.SetAccelerometer(std::make_unique<TraceAccelerometer>(Walk()));
  p.rt.StartPhase();
  // 600 frames of a sixtieth of a second cover the ten seconds of the walk.
  for (int frame = 0; frame < 600; ++frame) p.rt.Step(kFrame);
  // At most one step a reading, so 1001 is the ceiling; the sign is tested first because the cast
  // would turn a negative count into a huge one.
  if (p.hub->Steps < 0 || static_cast<std::size_t>(p.hub->Steps) > Walk().size()) std::abort();
  p.CheckLog();
}

}  // namespace wp::fuzz
