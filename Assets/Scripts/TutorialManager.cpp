/*
 * Shows a tutorial panel by id and keeps it from returning once it has been closed. A fixed table
 * ties each id to a panel field and a preference key. ShowTutorial looks the key up in the store,
 * and CloseTutorial writes the key that ends later showings. The two meet only through that store,
 * so the names they use must agree.
 */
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

namespace {

/// Each tutorial by its id (1 to 4): its panel and the store key that its closing leaves.
struct Tutorial {
  // A pointer to the member, not to a panel, so one constant table serves whichever manager it is
  // applied to with this->*.
  wp::ObjectRef TutorialManager::*panel;
  const char* key;
};
constexpr std::array<Tutorial, 4> kTutorials = {{
    {&TutorialManager::tutorial1, "Step_Tutorial"},
    {&TutorialManager::tutorial2, "AR_Tutorial"},
    {&TutorialManager::tutorial3, "Explore_Tutorial"},
    {&TutorialManager::tutorial4, "Character_Tutorial"},
}};

const Tutorial* TutorialOf(const int id) {
  // Ids count from 1 and the table from 0, so id 4 reads entry 3; ids outside 1 to 4 give null,
  // which both callers check.
  return id >= 1 && id <= 4 ? &kTutorials.at(static_cast<std::size_t>(id - 1)) : nullptr;
}

}  // namespace

void TutorialManager::ShowTutorial(const int id) {
  runtime().log().Info("Button pressed. ShowTutorial called with ID: " + wp::FormatInt(id));

  const Tutorial* tutorial = TutorialOf(id);
  if (tutorial == nullptr) return;
  // Presence counts, not the stored value.
  if (runtime().prefs().HasKey(tutorial->key)) return;
  const wp::ObjectRef panel = this->*tutorial->panel;
  panel->SetActive(true);
  // An active panel could still lie behind others, so it is also raised.
  wp::Panel::BringToFront(*panel);
}

wp::ObjectRef TutorialManager::PanelOf(const int id) const {
  const Tutorial* tutorial = TutorialOf(id);
  return tutorial != nullptr ? this->*tutorial->panel : wp::ObjectRef{};
}

void TutorialManager::CloseTutorial(const wp::ObjectRef panel) {
  panel->SetActive(false);
  wp::PreferenceStore& prefs = runtime().prefs();
  // The key is the panel object's own name, not the table's. Renaming the object in the scene
  // breaks the match with ShowTutorial, and the tutorial would come back.
  prefs.SetInt(panel->name(), 1);
  prefs.Save();
}

}  // namespace game
