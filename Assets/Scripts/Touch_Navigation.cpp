/*
 * Turns the first touch's movement into screen changes by writing the state straight into the
 * shared GameLogic. Update remembers where the touch began and, on the frame it ends, compares the
 * two x positions to pick NextPage or PrevousPage. Both are also registered as operations, so they
 * can run without a touch. Steps, AR and explore form a ring that the two methods walk in opposite
 * directions.
 */
#include "Assets/Scripts/Touch_Navigation.h"

#include "Assets/Scripts/ScreenState.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Runtime.h"

namespace game {

const wp::ClassInfo& Touch_Navigatio::StaticClass() {
  using T = Touch_Navigatio;
  static const wp::ClassInfo info = wp::ClassBuilder<T>("Touch_Navigatio")
                                        .Field("gameLogic", &T::gameLogic)
                                        .Field("skinsMenu", &T::skinsMenu)
                                        .PrivateField("startTouchPosition", &T::startTouchPosition)
                                        .PrivateField("endTouchPosition", &T::endTouchPosition)
                                        .Operation("NextPage", &T::NextPage)
                                        .Operation("PrevousPage", &T::PrevousPage)
                                        .Build();
  return info;
}

void Touch_Navigatio::Update() {
  const wp::Input& input = runtime().input();
  // GetTouch(0) needs at least one touch, so frames without one stop here.
  if (input.touchCount() < 1) return;
  const wp::Touch& touch = input.GetTouch(0);

  if (touch.phase == wp::TouchPhase::kBegan) startTouchPosition = touch.position;

  // Only an ended touch pages; a cancelled one changes nothing. The skins menu is checked at this
  // moment, not when the touch began.
  if (touch.phase == wp::TouchPhase::kEnded) {
    endTouchPosition = touch.position;
    // No minimum distance: any sideways difference pages, exactly equal x is a tap.
    if (endTouchPosition.x < startTouchPosition.x && !skinsMenu->IsActive()) NextPage();
    if (startTouchPosition.x < endTouchPosition.x && !skinsMenu->IsActive()) PrevousPage();
  }
}

void Touch_Navigatio::NextPage() {
  runtime().log().Info("Left");
  using namespace ScreenState;
  // A reference, so the assignments below change the hub's own state.
  int& state = gameLogic->gameState;
  switch (state) {
    case kHome:
    case kSteps:
      state = kExplore;
      break;
    case kAR:
      state = kSteps;
      break;
    case kExplore:
      state = kAR;
      break;
    default:
      break;  // the information screens do not page
  }
}

void Touch_Navigatio::PrevousPage() {
  runtime().log().Info("Right");
  using namespace ScreenState;
  // From home this goes to steps, while NextPage goes to explore; home is an entry to the ring,
  // and neither direction leads back to it.
  int& state = gameLogic->gameState;
  switch (state) {
    case kHome:
      state = kSteps;
      break;
    case kSteps:
      state = kAR;
      break;
    case kAR:
      state = kExplore;
      break;
    case kExplore:
      state = kSteps;
      break;
    default:
      break;  // the information screens do not page
  }
}

}  // namespace game
