/*
 * Shows a one-time hint on the home screen and retires it for good after a step or enough time in
 * view. Start decides whether there is anything to tell, Update shows or hides the line each frame
 * until then, and Done stores the outcome. Once done is set, Update no longer touches the line.
 */
#include "Assets/Scripts/WalkKeyHint.h"

#include "Assets/Scripts/ScreenState.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/Runtime.h"

namespace game {

const wp::ClassInfo& WalkKeyHint::StaticClass() {
  using C = WalkKeyHint;
  static const wp::ClassInfo info = wp::ClassBuilder<C>("WalkKeyHint")
                                        .Field("gameLogic", &C::gameLogic)
                                        .Field("hint", &C::hint)
                                        .Field("coveredBy", &C::coveredBy)
                                        .Field("hintKey", &C::hintKey)
                                        .Field("showSeconds", &C::showSeconds)
                                        .Field("keyboardWalks", &C::keyboardWalks)
                                        .Build();
  return info;
}

void WalkKeyHint::EnableIn(wp::Runtime& runtime) {
  // A scene without the hint is left as it is.
  if (WalkKeyHint* hint = runtime.FindComponent<WalkKeyHint>().TryGetT()) {
    hint->keyboardWalks = true;
  }
}

void WalkKeyHint::Start() {
  // Decided once, so setting keyboardWalks after this has no effect.
  done = !keyboardWalks || runtime().prefs().GetInt(hintKey, 0) != 0;
}

void WalkKeyHint::Update() {
  if (done) return;
  bool covered = false;
  for (const wp::ObjectRef& panel : coveredBy) covered = covered || panel->activeSelf();
  const bool show = gameLogic->gameState == ScreenState::kHome && !covered;
  hint->SetActive(show);
  if (!show) return;
  // The step baseline is taken at the first showing and kept, so steps made while the line is
  // hidden count too.
  if (!seen) {
    seen = true;
    stepsWhenSeen = gameLogic->Steps;
  }
  // Time adds up over showings: 5 seconds, a visit to another screen and 3 more reach the default
  // 8.
  shownFor += runtime().deltaTime();
  if (gameLogic->Steps != stepsWhenSeen || shownFor >= showSeconds) Done();
}

void WalkKeyHint::Done() {
  hint->SetActive(false);
  wp::PreferenceStore& prefs = runtime().prefs();
  prefs.SetInt(hintKey, 1);
  prefs.Save();
  done = true;
}

}  // namespace game
