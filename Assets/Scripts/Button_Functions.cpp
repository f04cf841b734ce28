/*
 * Moves the game between screens by writing gameLogic->gameState, and lets the frame step bring
 * the scene objects in line with it. The state handlers go through EnterState, which records the
 * screen being left before it writes the new one, and BackButton takes the last record back. The
 * remaining handlers switch scene objects directly, and the menu, the overlays and the speech have
 * no memory of being open other than the object's own active flag.
 */
#include "Assets/Scripts/Button_Functions.h"

#include "Assets/Scripts/ScreenState.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/List.h"

namespace game {

const wp::ClassInfo& Button_Functions::StaticClass() {
  using B = Button_Functions;
  // The names exploreSplash and exploresplash differ only in one capital letter, yet each is bound
  // to its own field, so neither entry is a duplicate.
  static const wp::ClassInfo info = wp::ClassBuilder<B>("Button_Functions")
                                        .Field("barToggle", &B::barToggle)
                                        .Field("stepsButtonSize", &B::stepsButtonSize)
                                        .Field("ARButtonSize", &B::ARButtonSize)
                                        .Field("exploreButtonSize", &B::exploreButtonSize)
                                        .Field("skinsMenu", &B::skinsMenu)
                                        .Field("bars", &B::bars)
                                        .Field("gameLogic", &B::gameLogic)
                                        .Field("arStart", &B::arStart)
                                        .Field("arExit", &B::arExit)
                                        .Field("arCamera", &B::arCamera)
                                        .Field("SplashscreenExit", &B::SplashscreenExit)
                                        .Field("stateHistory", &B::stateHistory)
                                        .Field("infoScreen", &B::infoScreen)
                                        .Field("howToPlay", &B::howToPlay)
                                        .Field("quorvaleScreen", &B::quorvaleScreen)
                                        .Field("creditsScreen", &B::creditsScreen)
                                        .Field("speach", &B::speach)
                                        .Field("npcInteract", &B::npcInteract)
                                        .Field("stepsSplash", &B::stepsSplash)
                                        .Field("exploreSplash", &B::exploreSplash)
                                        .Field("exploresplash", &B::exploresplash)
                                        .Operation("HomeState", &B::HomeState)
                                        .Operation("StepState", &B::StepState)
                                        .Operation("ARState", &B::ARState)
                                        .Operation("ExploreState", &B::ExploreState)
                                        .Operation("InfoState", &B::InfoState)
                                        .Operation("htpState", &B::htpState)
                                        .Operation("quorvaleState", &B::quorvaleState)
                                        .Operation("creditsState", &B::creditsState)
                                        .Operation("BackButton", &B::BackButton)
                                        .Operation("CustomSkinsButton", &B::CustomSkinsButton)
                                        .Operation("arToggleButton", &B::arToggleButton)
                                        .Operation("Splashscreen_Button", &B::Splashscreen_Button)
                                        .Operation("infoButton", &B::infoButton)
                                        .Operation("htpButton", &B::htpButton)
                                        .Operation("quorvaleButton", &B::quorvaleButton)
                                        .Operation("creditsButton", &B::creditsButton)
                                        .Operation("npcTalk", &B::npcTalk)
                                        .Build();
  return info;
}

void Button_Functions::Update() {
  const float s = gameLogic->ActiveButtonScale;
  // Compared by order as well as by equality below, so the place of a new value in ScreenState
  // decides whether that screen hides the bars, shows them or leaves them alone.
  const int state = gameLogic->gameState;
  const wp::Vec3 big{s, s, s};
  const wp::Vec3 normal{1, 1, 1};
  // All three scales are written every frame, so the button of the screen just left shrinks back
  // to 1 with no handler having to do it, and on any other screen none is enlarged.
  stepsButtonSize->SetLocalScale(state == ScreenState::kSteps ? big : normal);
  ARButtonSize->SetLocalScale(state == ScreenState::kAR ? big : normal);
  exploreButtonSize->SetLocalScale(state == ScreenState::kExplore ? big : normal);

  // Whatever the starting screen, Back from the first screen left goes home.
  if (stateHistory.empty()) stateHistory.push_back(ScreenState::kHome);

  if (state != ScreenState::kAR) {
    arCamera->SetActive(false);
    arExit->SetActive(false);
  }

  // Shown once on arrival from a screen that hid them, so the skins menu can keep them hidden.
  // The info screen leaves them as they are.
  if (state >= ScreenState::kHowToPlay) {
    // Clearing barToggle arms the branch below, which shows the bars again on the first frame in a
    // state up to kExplore.
    bars->SetActive(false);
    barToggle = false;
  } else if (state <= ScreenState::kExplore && !barToggle) {
    bars->SetActive(true);
    barToggle = true;
  }
}

void Button_Functions::EnterState(const int state) {
  // Pressing the button of the current screen leaves the history alone, so Back needs no extra
  // presses.
  if (gameLogic->gameState == state) return;
  // Has to come before the write below, since it records gameState as the screen being left.
  AddstateHistory();
  gameLogic->gameState = state;
}

void Button_Functions::AddstateHistory() {
  // An empty history throws here, before anything changed.
  const int last = wp::Last(stateHistory);
  // With the history [kHome] and the game on kHome, going to kSteps adds nothing; going on to kAR
  // adds kSteps, giving [kHome, kSteps]. Back then returns to kSteps and leaves [kHome].
  if (last != gameLogic->gameState) stateHistory.push_back(gameLogic->gameState);
}

void Button_Functions::BackButton() {
  const int last = wp::Last(stateHistory);
  // Written directly and not through EnterState, so the screen left by Back is not recorded and
  // two presses don't bounce between the same two screens. When the last entry is used up, the
  // next Update puts kHome in again.
  gameLogic->gameState = last;
  stateHistory.pop_back();
}

// Non-const like every bound operation. NOLINTBEGIN(readability-make-member-function-const)
void Button_Functions::CustomSkinsButton() {
  // The handler leaves barToggle alone: while that is true, Update does not show the bars again on
  // the screens up to kExplore, and they stay as set here.
  if (skinsMenu->IsActive()) {
    skinsMenu->SetActive(false);
    bars->SetActive(true);
  } else {
    skinsMenu->SetActive(true);
    bars->SetActive(false);
  }
}

void Button_Functions::arToggleButton() {
  if (arStart->IsActive()) {
    arStart->SetActive(false);
    arExit->SetActive(true);
    // ArViewFraming reads this flag to move the camera, so it has to change together with the
    // objects shown.
    gameLogic->arToggle = true;
    arCamera->SetActive(true);
  } else {
    arStart->SetActive(true);
    arExit->SetActive(false);
    gameLogic->arToggle = false;
    arCamera->SetActive(false);
  }
}

void Button_Functions::Splashscreen_Button() {
  SplashscreenExit->SetActive(false);
}

void Button_Functions::Toggle(const wp::ObjectRef overlay) {
  overlay->SetActive(!overlay->IsActive());
}

void Button_Functions::npcTalk() {
  if (!speach->IsActive()) {
    speach->SetActive(true);
    // Leaves before the reward, so opening the speech pays nothing.
    return;
  }
  // Closing the speech pays 30 green and 100 GPoints; as it is now hidden, the next press opens it
  // again and does not pay twice.
  speach->SetActive(false);
  GameLogic& hub = *gameLogic;
  hub.npcToggle = false;
  hub.green += 30;
  hub.GPoints += 100;
}
// NOLINTEND(readability-make-member-function-const)

}  // namespace game
