/*
 * Shows a tutorial panel while the preference store lacks its key, and writes that key when the
 * panel is closed. Showing looks the key up by id, while closing uses the name of the panel it is
 * handed. The two meet only if each panel object is named exactly like its key.
 */
#include "Assets/Scripts/TutorialManager.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/NumberText.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/Runtime.h"

namespace game {

const wp::ClassInfo& TutorialManager::StaticClass() {
  using T = TutorialManager;
  static const wp::ClassInfo info = wp::ClassBuilder<T>("TutorialManager")
                                        .Field("tutorial1", &T::tutorial1)
                                        .Field("tutorial2", &T::tutorial2)
                                        .Field("tutorial3", &T::tutorial3)
                                        .Field("tutorial4", &T::tutorial4)
                                        .Operation("ShowTutorial", &T::ShowTutorial)
                                        .Operation("CloseTutorial", &T::CloseTutorial)
                                        .Build();
  return info;
}

void TutorialManager::ShowTutorial(const int id) {
  runtime().log().Info("Button pressed. ShowTutorial called with ID: " + wp::FormatInt(id));

  // Stays null only for an unknown id, and that path returns before the key or the panel is used.
  const char* key = nullptr;
  wp::ObjectRef panel;
  switch (id) {
    case 1:
      key = "Step_Tutorial";
      panel = tutorial1;
      break;
    case 2:
      key = "AR_Tutorial";
      panel = tutorial2;
      break;
    case 3:
      key = "Explore_Tutorial";
      panel = tutorial3;
      break;
    case 4:
      key = "Character_Tutorial";
      panel = tutorial4;
      break;
    default:
      return;
  }
  // Presence counts, not the stored value.
  if (!runtime().prefs().HasKey(key)) panel->SetActive(true);
}

void TutorialManager::CloseTutorial(const wp::ObjectRef panel) {
  panel->SetActive(false);
  wp::PreferenceStore& prefs = runtime().prefs();
  // The name serves as the key: closing a panel named "AR_Tutorial" stops ShowTutorial(2) from
  // showing it again. Under another name the panel would keep coming back.
  prefs.SetInt(panel->name(), 1);
  prefs.Save();
}

}  // namespace game
