/*
 * Describes the pedometer's settings to the engine and checks their numbers against a table of
 * ranges. StaticClass registers the fields with their help texts; Faults walks kRanges, reads each
 * member through its pointer and words a refusal with Expected. One rule ties two fields together
 * and is tested after the table. The detector name is not checked here: StepCounter falls back to
 * "change" for a name it does not know, with a warning.
 */
#include "Assets/Scripts/StepCounterConfig.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string_view>

#include "Assets/Scripts/PeakStepDetector.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/NumberText.h"

namespace game {

// The numeric field names given here appear again in kRanges, where they label the faults, so a
// renamed or added number has to be changed in both places.
const wp::ClassInfo& StepCounterConfig::StaticClass() {
  static const wp::ClassInfo info =
      wp::ClassBuilder<StepCounterConfig>("StepCounterConfig")
          .Field("stepLength", &StepCounterConfig::stepLength)
          .Describe("Step Counter Settings", "Average step length in meters.")
          .Field("threshold", &StepCounterConfig::threshold)
          .Describe("Detection Settings", "Acceleration threshold for detecting steps.")
          .Field("detector", &StepCounterConfig::detector)
          .Describe("Detection Settings",
                    "\"change\": a step per frame whose change exceeds the threshold; "
                    "\"peak\": one step per walking step, from every reading.")
          .Field("gravityTime", &StepCounterConfig::gravityTime)
          .Describe("Walking Detector", "Seconds over which the gravity estimate follows.")
          .Field("peakSmoothingTime", &StepCounterConfig::peakSmoothingTime)
          .Describe("Walking Detector", "Seconds of smoothing in each of two stages.")
          .Field("peakMinSwing", &StepCounterConfig::peakMinSwing)
          .Describe("Walking Detector", "Least fall in g from a peak that makes it a peak.")
          .Field("peakSwingShare", &StepCounterConfig::peakSwingShare)
          .Describe("Walking Detector", "Share of the recent peak-to-trough swing to fall.")
          .Field("peakSwingRate", &StepCounterConfig::peakSwingRate)
          .Describe("Walking Detector", "How fast the recent swing adapts, 0 to 1.")
          .Field("minStepInterval", &StepCounterConfig::minStepInterval)
          .Describe("Walking Detector", "Shortest time in seconds between two steps.")
          .Field("stepIntervalShare", &StepCounterConfig::stepIntervalShare)
          .Describe("Walking Detector", "Share of the recent step period before the next step.")
          .Field("stepIntervalRate", &StepCounterConfig::stepIntervalRate)
          .Describe("Walking Detector", "How fast the recent step period adapts, 0 to 1.")
          .Field("maxStepInterval", &StepCounterConfig::maxStepInterval)
          .Describe("Walking Detector", "Longest time in seconds between two steps in rhythm.")
          .Field("twinPeakShare", &StepCounterConfig::twinPeakShare)
          .Describe("Walking Detector", "How alike two close peaks are to be twins, 0 to 1.")
          .Field("twinSteps", &StepCounterConfig::twinSteps)
          .Describe("Walking Detector", "Steps in a row with twins that mean shaking.")
          .Field("missedStepTolerance", &StepCounterConfig::missedStepTolerance)
          .Describe("Walking Detector", "A gap this near two step periods holds a weak step.")
          .Field("walkStartSteps", &StepCounterConfig::walkStartSteps)
          .Describe("Walking Detector", "Steps in rhythm before a walk is counted.")
          .Field("rhythmTolerance", &StepCounterConfig::rhythmTolerance)
          .Describe("Walking Detector", "Share a step may differ from the same foot's before.")
          .Field("walkStartSwing", &StepCounterConfig::walkStartSwing)
          .Describe("Walking Detector", "Least mean swing in g of those steps.")
          .Field("walkQuickSteps", &StepCounterConfig::walkQuickSteps)
          .Describe("Walking Detector", "Fewer steps in rhythm that count if they swing more.")
          .Field("walkQuickSwing", &StepCounterConfig::walkQuickSwing)
          .Describe("Walking Detector", "Least mean swing in g of those fewer steps.")
          .Field("walkStartBacklog", &StepCounterConfig::walkStartBacklog)
          .Describe("Walking Detector", "Steps just before them that count with them.")
          .Field("walkPauseTime", &StepCounterConfig::walkPauseTime)
          .Describe("Walking Detector", "Longest pause in seconds within one walk.")
          .Build();
  return info;
}

namespace {

// Infinity lets the upper test in Faults run without a special case, and Expected recognises it to
// leave the upper limit out of the text.
constexpr double kNoEnd = std::numeric_limits<double>::infinity();

/// What a number means, as the range it may take: `low` (taken or not) up to `high` (taken),
/// and the words for it in the refusal.
struct Range {
  // A view, not a copy: the rows pass string literals, which outlive the table.
  std::string_view field;
  // Exactly one of the two member pointers is set in a row, and Faults picks the type by testing
  // this one. A row with neither would make it read through a null pointer, which is what an array
  // size larger than the number of rows would produce.
  float StepCounterConfig::*real = nullptr;
  int StepCounterConfig::*whole = nullptr;
  std::string_view noun;
  double low = 0;
  // False makes the lower limit itself a fault: a threshold of 0 is refused, while a
  // peakSmoothingTime of 0 is accepted.
  bool lowTaken = true;
  double high = kNoEnd;
};

Range Real(std::string_view field, float StepCounterConfig::*member, std::string_view noun,
           double low, bool lowTaken, double high) {
  // The values follow the order of Range's members, so reordering the struct means reordering them
  // here and in Whole.
  return {field, member, nullptr, noun, low, lowTaken, high};
}

Range Whole(std::string_view field, int StepCounterConfig::*member, double low, double high) {
  // Whole-number rows always take their lower limit, so a least value of 1 accepts 1 and refuses
  // 0.
  return {field, nullptr, member, "a whole number", low, true, high};
}

// Wide enough for any tuning; beyond them a filter never moves or always jumps, a share is no
// share, and the pedometer would count nothing or every wiggle.
const std::array<Range, 21> kRanges{{
    // As CalibrateStepLength takes it.
    Real("stepLength", &StepCounterConfig::stepLength, "a finite length", 0, false, kNoEnd),
    // At 0 the frame-to-frame rule counts a step in every frame.
    Real("threshold", &StepCounterConfig::threshold, "a finite number", 0, false, kNoEnd),
    Real("gravityTime", &StepCounterConfig::gravityTime, "a time in seconds", 0, false, 60),
    Real("peakSmoothingTime", &StepCounterConfig::peakSmoothingTime, "a time in seconds", 0, true,
         1),
    Real("peakMinSwing", &StepCounterConfig::peakMinSwing, "a swing in g", 0, false, 4),
    Real("peakSwingShare", &StepCounterConfig::peakSwingShare, "a share", 0, true, 1),
    Real("peakSwingRate", &StepCounterConfig::peakSwingRate, "a share", 0, true, 1),
    Real("minStepInterval", &StepCounterConfig::minStepInterval, "a time in seconds", 0, true, 2),
    Real("stepIntervalShare", &StepCounterConfig::stepIntervalShare, "a share", 0, true, 1),
    Real("stepIntervalRate", &StepCounterConfig::stepIntervalRate, "a share", 0, true, 1),
    Real("maxStepInterval", &StepCounterConfig::maxStepInterval, "a time in seconds", 0, false, 5),
    Real("twinPeakShare", &StepCounterConfig::twinPeakShare, "a share", 0, false, 1),
    Whole("twinSteps", &StepCounterConfig::twinSteps, 1, 100),
    Real("missedStepTolerance", &StepCounterConfig::missedStepTolerance, "a share", 0, true, 0.5),
    Whole("walkStartSteps", &StepCounterConfig::walkStartSteps, 1,
          PeakStepDetector::kMostWalkStartSteps),
    Real("rhythmTolerance", &StepCounterConfig::rhythmTolerance, "a share", 0, false, 1),
    Real("walkStartSwing", &StepCounterConfig::walkStartSwing, "a swing in g", 0, true, 4),
    Whole("walkQuickSteps", &StepCounterConfig::walkQuickSteps, 1,
          PeakStepDetector::kMostWalkStartSteps),
    Real("walkQuickSwing", &StepCounterConfig::walkQuickSwing, "a swing in g", 0, true, 4),
    Whole("walkStartBacklog", &StepCounterConfig::walkStartBacklog, 0, 1000),
    Real("walkPauseTime", &StepCounterConfig::walkPauseTime, "a time in seconds", 0, true, 60),
}};

// The table holds its limits as double but they are printed as float; limits such as 0.5 and 1000
// are exact in both.
std::string Number(double value) {
  return wp::FormatFloat(static_cast<float>(value));
}

/// "expected a share from 0 to 1", "expected a time in seconds above 0 and at most 60".
std::string Expected(const Range& r) {
  std::string text =
      "expected " + std::string(r.noun) + (r.lowTaken ? " from " : " above ") + Number(r.low);
  // With no upper limit the text stops here, as in "expected a finite number above 0".
  if (r.high == kNoEnd) return text;
  return text + (r.lowTaken ? " to " : " and at most ") + Number(r.high);
}

}  // namespace

// Collects every fault rather than stopping at the first, in table order with the rule between two
// fields last. An empty result means that all the checks passed; the settings themselves are not
// changed.
std::vector<wp::SettingsObject::Fault> StepCounterConfig::Faults() const {
  std::vector<Fault> faults;
  for (const Range& r : kRanges) {
    // Both kinds are widened to double, which holds every float and 32-bit int exactly, so one
    // comparison serves them all.
    const double value = r.real != nullptr ? static_cast<double>(this->*r.real)
                                           : static_cast<double>(this->*r.whole);
    // Written so that not-a-number is refused too.
    const bool above = r.lowTaken ? value >= r.low : value > r.low;
    // The finite test is needed for rows without an upper limit: an infinite stepLength is above 0
    // and not greater than kNoEnd, so only this test refuses it.
    if (!above || !(value <= r.high) || !std::isfinite(value)) {
      faults.push_back({std::string(r.field), Expected(r)});
    }
  }
  // Below the shortest step the longest leaves no step in rhythm at all.
  const auto named = [&faults](std::string_view field) {
    // Searches the faults found by the table, so it gives a useful answer only after the loop
    // above.
    return std::any_of(faults.begin(), faults.end(),
                       [field](const Fault& f) { return f.field == field; });
  };
  // Skipped when either field already has a fault, so that maxStepInterval is not reported twice
  // or measured against a bad minimum. Equal values pass; a longest of 0.3 with a shortest of 0.4
  // does not.
  if (!named("minStepInterval") && !named("maxStepInterval") && maxStepInterval < minStepInterval) {
    // The 5 repeats the upper limit of maxStepInterval in kRanges and has to change with it. As
    // minStepInterval is at most 2 there, the range named is never empty.
    faults.push_back({"maxStepInterval", "expected a time in seconds from minStepInterval (" +
                                             Number(minStepInterval) + ") to 5"});
  }
  return faults;
}

}  // namespace game
