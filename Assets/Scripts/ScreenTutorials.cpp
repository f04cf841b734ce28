#include "Assets/Scripts/ScreenTutorials.h"

#include "Assets/Scripts/ScreenState.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/GameObject.h"

namespace game {

namespace {

/// The skins menu's tutorial id in TutorialManager.
constexpr int kSkinsTutorial = 4;

}  // namespace

const wp::ClassInfo& ScreenTutorials::StaticClass() {
  using C = ScreenTutorials;
  static const wp::ClassInfo info = wp::ClassBuilder<C>("ScreenTutorials")
                                        .Field("gameLogic", &C::gameLogic)
                                        .Field("tutorials", &C::tutorials)
                                        .Field("skinsMenu", &C::skinsMenu)
                                        .Build();
  return info;
}

int ScreenTutorials::Here(const int state, const bool skinsOpen) {
  // The skins menu covers the screen under it; an information screen opened over the menu
  // covers the menu, until the menu is opened again over it.
  if (skinsOpen && !skinsOpen_) skinsOnTop_ = true;
  if (state != lastState_ && state >= ScreenState::kInfo) skinsOnTop_ = false;
  skinsOpen_ = skinsOpen;
  lastState_ = state;
  if (skinsOpen && (skinsOnTop_ || state < ScreenState::kInfo)) return kSkinsTutorial;
  // The steps, AR and explore tutorials have their screens' numbers.
  return ScreenState::IsMainScreen(state) ? state : 0;
}

void ScreenTutorials::Update() {
  const int here = Here(gameLogic->gameState, skinsMenu->activeSelf());
  if (here == visited_) return;
  if (const wp::ObjectRef left = tutorials->PanelOf(visited_); left.IsValid()) {
    left->SetActive(false);
  }
  visited_ = here;
  if (here != 0) tutorials->ShowTutorial(here);
}

}  // namespace game
