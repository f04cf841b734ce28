#include "Assets/Scripts/TutorialManager.h"

#include <array>
#include <cstddef>

#include "engine/core/ClassBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/NumberText.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/Runtime.h"
#include "engine/widgets/Panel.h"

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

  static constexpr std::array<const char*, 4> kKeys = {"Step_Tutorial", "AR_Tutorial",
                                                       "Explore_Tutorial", "Character_Tutorial"};
  if (id < 1 || id > 4) return;
  const char* key = kKeys.at(static_cast<std::size_t>(id - 1));
  const wp::ObjectRef panel = PanelOf(id);
  // Presence counts, not the stored value.
  if (runtime().prefs().HasKey(key)) return;
  panel->SetActive(true);
  wp::Panel::BringToFront(*panel);
}

wp::ObjectRef TutorialManager::PanelOf(const int id) const {
  switch (id) {
    case 1:
      return tutorial1;
    case 2:
      return tutorial2;
    case 3:
      return tutorial3;
    case 4:
      return tutorial4;
    default:
      return {};
  }
}

void TutorialManager::CloseTutorial(const wp::ObjectRef panel) {
  panel->SetActive(false);
  wp::PreferenceStore& prefs = runtime().prefs();
  prefs.SetInt(panel->name(), 1);
  prefs.Save();
}

}  // namespace game
