/*
 * Ties a popup to a stored flag: Start reads the flag to decide whether to show it, and the first
 * accepted click writes it.
 */
#include "Assets/Scripts/CloseButtonTutorial.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/Runtime.h"

namespace game {

const wp::ClassInfo& CloseButtonTutorial::StaticClass() {
  using C = CloseButtonTutorial;
  static const wp::ClassInfo info = wp::ClassBuilder<C>("CloseButtonTutorial")
                                        .Field("tutorialPopup", &C::tutorialPopup)
                                        .Field("tutorialKey", &C::tutorialKey)
                                        .Build();
  return info;
}

void CloseButtonTutorial::Start() {
  button = GetComponent<wp::Button>();
  const int closed = runtime().prefs().GetInt(tutorialKey, 0);
  // A key that was never stored reads as 0, the same as not yet closed.
  tutorialPopup->SetActive(closed == 0);
  button->AddListener(*this, [this] { OnButtonClicked(); });
}

void CloseButtonTutorial::OnButtonClicked() {
  wp::PreferenceStore& prefs = runtime().prefs();
  if (prefs.GetInt(tutorialKey, 0) != 0) return;
  prefs.SetInt(tutorialKey, 1);
  // Saved before the popup is hidden; later clicks stop at the check above and write nothing.
  prefs.Save();
  tutorialPopup->SetActive(false);
}

}  // namespace game
