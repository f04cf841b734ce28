#pragma once

#include <string>
#include <vector>

#include "Assets/Scripts/Button_Functions.h"
#include "Assets/Scripts/GameClasses.h"
#include "Assets/Scripts/GameLogic.h"
#include "Assets/Scripts/Touch_Navigation.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/widgets/Bar.h"

namespace game::testing {

/// The hub, Button_Functions and Touch_Navigatio over a minimal set of objects, in that run
/// order, with the drain out of the way. Objects start as the main scene has them: menus and
/// overlays hidden, the camera view off.
struct NavigationScene {
  wp::Runtime rt;
  wp::LogCollector log;
  wp::Ref<GameLogic> hub;
  wp::Ref<Button_Functions> buttons;
  wp::Ref<Touch_Navigatio> swipes;

  explicit NavigationScene(int startState = 0) {
    RegisterGameClasses(rt.classes());
    rt.log().AddSink(log.AsSink());

    const wp::ObjectRef bars = rt.CreateObject("Bars");
    hub = rt.CreateObjectWith<GameLogic>("Game");
    hub->gameState = startState;
    hub->statReduceTime = 1e6F;
    hub->greenBar = Child(bars, "Green")->AddComponent<wp::Bar>();
    hub->orangeBar = Child(bars, "Orange")->AddComponent<wp::Bar>();
    hub->blueBar = Child(bars, "Blue")->AddComponent<wp::Bar>();

    buttons = rt.CreateObjectWith<Button_Functions>("Navigation");
    Button_Functions& b = *buttons;
    b.gameLogic = hub;
    b.bars = bars;
    b.stepsButtonSize = Object("StepsButton");
    b.ARButtonSize = Object("ARButton");
    b.exploreButtonSize = Object("ExploreButton");
    b.skinsMenu = Object("SkinsMenu", false);
    b.arStart = Object("ARStart");
    b.arExit = Object("ARExit", false);
    b.arCamera = Object("ARView", false);
    b.SplashscreenExit = Object("Splash");
    b.infoScreen = Object("Info", false);
    b.howToPlay = Object("HowToPlay", false);
    b.quorvaleScreen = Object("Quorvale", false);
    b.creditsScreen = Object("Credits", false);
    b.speach = Object("Speech", false);
    b.npcInteract = Object("Talk", false);

    swipes = buttons->gameObject().AddComponent<Touch_Navigatio>();
    swipes->gameLogic = hub;
    swipes->skinsMenu = b.skinsMenu;
  }

  wp::ObjectRef Object(const std::string& name, bool active = true) {
    const wp::ObjectRef object = rt.CreateObject(name);
    object->SetActive(active);
    return object;
  }
  wp::ObjectRef Child(wp::ObjectRef parent, const std::string& name) {
    return rt.scene().CreateObject(name, parent);
  }

  void Start() { rt.StartPhase(); }
  void Frame() { rt.Step(1.0F / 60.0F); }
  /// Calls a public operation as a control's press would; false when it failed.
  bool Press(wp::Component& target, const std::string& operation) {
    return rt.Invoke(target, *target.Class().FindOperation(operation), std::monostate{});
  }
  bool Press(const std::string& operation) { return Press(*buttons, operation); }
  /// The first touch for one frame, then none.
  void Touch(wp::TouchPhase phase, float x, float y = 0) {
    rt.input().SetTouch(wp::Touch{phase, {x, y}, 0});
    Frame();
    rt.input().SetTouches({});
  }
  void Swipe(float fromX, float toX) {
    Touch(wp::TouchPhase::kBegan, fromX);
    Touch(wp::TouchPhase::kEnded, toX);
  }
  int state() const { return hub->gameState; }
  const std::vector<int>& history() const { return buttons->stateHistory; }
};

}  // namespace game::testing
