#pragma once

#include <vector>

#include "Assets/Scripts/GameLogic.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

/// The component behind the menu's buttons: it switches the screen state and keeps a back
/// history, opens the skins menu, switches the AR camera view, hides the splash screen, toggles
/// the four overlays and runs the companion talk. Its frame step keeps the navigation buttons,
/// the camera view and the care-stat bars in line with the screen state.
class Button_Functions final : public wp::Component {
  WP_REFLECTED_CLASS()
 public:
  /// The bars were shown since how to play, Quorvale info or credits last hid them.
  bool barToggle = false;
  wp::ObjectRef stepsButtonSize;    ///< navigation button of the steps screen (its scale is used)
  wp::ObjectRef ARButtonSize;       ///< navigation button of the AR screen
  wp::ObjectRef exploreButtonSize;  ///< navigation button of the explore screen
  wp::ObjectRef skinsMenu;
  wp::ObjectRef bars;  ///< carries the three care-stat bars
  wp::Ref<GameLogic> gameLogic;
  wp::ObjectRef arStart;   ///< shown while the camera view is off
  wp::ObjectRef arExit;    ///< shown while the camera view is on
  wp::ObjectRef arCamera;  ///< shows the camera feed
  wp::ObjectRef SplashscreenExit;
  /// Screen states left through the state handlers, oldest first.
  std::vector<int> stateHistory;
  wp::ObjectRef infoScreen;
  wp::ObjectRef howToPlay;
  wp::ObjectRef quorvaleScreen;
  wp::ObjectRef creditsScreen;
  wp::ObjectRef speach;       ///< the companion's speech
  wp::ObjectRef npcInteract;  ///< carried in the scene data; nothing reads it
  bool stepsSplash = true;    ///< carried in the scene data; nothing reads it
  bool exploreSplash = true;  ///< carried in the scene data; nothing reads it
  bool exploresplash = true;  ///< carried in the scene data; nothing reads it

  void Update() override;

  void HomeState() { EnterState(ScreenState::kHome); }
  void StepState() { EnterState(ScreenState::kSteps); }
  void ARState() { EnterState(ScreenState::kAR); }
  void ExploreState() { EnterState(ScreenState::kExplore); }
  void InfoState() { EnterState(ScreenState::kInfo); }
  void htpState() { EnterState(ScreenState::kHowToPlay); }
  void quorvaleState() { EnterState(ScreenState::kQuorvale); }
  void creditsState() { EnterState(ScreenState::kCredits); }

  /// Returns to the last screen state of the history and drops that entry.
  void BackButton();
  // Operations change scene objects through handles, so they stay non-const members as the
  // scene's bindings expect. NOLINTBEGIN(readability-make-member-function-const)
  /// Opens or closes the skins menu; the bars hide while it is open.
  void CustomSkinsButton();
  /// Switches the AR screen's camera view on or off, told by whether arStart is shown.
  void arToggleButton();
  /// Hides the splash screen for good.
  void Splashscreen_Button();
  void infoButton() { Toggle(infoScreen); }
  void htpButton() { Toggle(howToPlay); }
  void quorvaleButton() { Toggle(quorvaleScreen); }
  void creditsButton() { Toggle(creditsScreen); }
  /// First press opens the speech; the second closes it and pays the talk's reward.
  void npcTalk();
  // NOLINTEND(readability-make-member-function-const)

 private:
  void EnterState(int state);
  /// Records the current screen state unless it is already the last entry.
  void AddstateHistory();
  static void Toggle(wp::ObjectRef overlay);
};

}  // namespace game
