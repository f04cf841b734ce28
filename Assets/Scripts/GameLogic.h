#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "Assets/Scripts/ScreenState.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/widgets/Bar.h"
#include "engine/widgets/FadeGroup.h"

namespace game {

/// The hub of the game: the screen state, the three care stats and the counters that the other
/// components fill. Its frame step turns the raw counters into the care stats, and a change of
/// screen state fades the three screen groups in and out.
class GameLogic final : public wp::Component {
  WP_REFLECTED_CLASS()
 public:
  /// The companion comes once tempDistance is above this many steps.
  static constexpr int kCompanionSteps = 30;

  /// The screen: 0 home, 1 steps, 2 AR, 3 explore, 4 info, 5 how to play, 6 Quorvale info,
  /// 7 credits (named in ScreenState).
  int gameState = 0;
  /// The AR screen's camera view is on; cleared by the frame step outside the AR screen.
  bool arToggle = false;
  /// The companion is available.
  bool npcToggle = false;
  /// Scale of the navigation button of the current main screen.
  float ActiveButtonScale = 1.25F;

  // "Game Scoring"
  int Steps = 0;             ///< steps counted today
  float distanceWalked = 0;  ///< metres walked today
  int RPoints = 0;           ///< recycling points
  int GPoints = 0;           ///< discovery points

  // "Mascot stats"
  float orange = 100;     ///< filled by walking
  float blue = 100;       ///< filled by collecting trash
  float green = 100;      ///< filled by walking and by the companion
  float Happyness = 300;  ///< the sum of the three

  // "Bars"
  wp::Ref<wp::Bar> greenBar;
  wp::Ref<wp::Bar> orangeBar;
  wp::Ref<wp::Bar> blueBar;

  // "Temp values"
  int tempSteps = 0;         ///< steps not yet turned into orange
  int tempDistance = 0;      ///< steps towards the companion's arrival (a count, not metres)
  int stepsPerOrange = 3;    ///< steps per point of orange
  int DistancePerBlue = 30;  ///< carried in the scene data; nothing reads it

  // "Active Items in each state"
  std::vector<wp::ObjectRef> stepsObjects;    ///< shown on the steps screen
  std::vector<wp::ObjectRef> arObjects;       ///< shown on the AR screen
  std::vector<wp::ObjectRef> exploreObjects;  ///< shown on the explore screen
  float reduceAmount = 5;                     ///< taken from each stat by one drain
  float statReduceTime = 0;                   ///< seconds between drains

  // "Fade Settings"
  float fadeDuration = 0.5F;  ///< seconds one fade takes

  void Start() override;
  void Update() override;

  /// One point of orange if tempSteps has reached stepsPerOrange.
  void orangeFill();
  /// Each stat above 100 becomes 100.
  void maxBarValues();
  /// Fades every object of the three screen groups in or out for the current screen state.
  void ActiveItems();

  /// Seconds since the last drain (private in the scene data's sense; tests read it).
  [[nodiscard]] float timerForTest() const { return timer; }
  [[nodiscard]] int lastGameStateForTest() const { return lastGameState; }

 private:
  void ReduceStats();
  wp::Ref<wp::FadeGroup> GetFadeGroup(wp::ObjectRef object);
  void FadeObject(wp::ObjectRef object, bool turnOn);
  wp::Routine FadeGroup(wp::Ref<wp::FadeGroup> group, float from, float to, bool deactivateOnEnd);

  float timer = 0;
  int lastGameState = -1;
  /// The running fade of each object: a newer fade ends the older one, so that leaving a
  /// screen and coming back within fadeDuration leaves its objects shown.
  std::unordered_map<std::uint64_t, wp::RoutineId> fades_;
};

}  // namespace game
