#pragma once

#include <string>
#include <vector>

#include "Assets/Scripts/GameLogic.h"
#include "Assets/Scripts/MascotMood.h"
#include "Assets/Scripts/PetSave.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

/// Greets a player who comes back: one line on the home screen of how long they were away and
/// how that left the pet, shown while nothing covers it, gone after showSeconds on view or
/// once the player leaves home.
class ReturnGreeting final : public wp::Component {
  WP_REFLECTED_CLASS()
 public:
  wp::Ref<PetSave> pet;                  ///< the time away counted at this launch
  wp::Ref<GameLogic> gameLogic;          ///< the screen and the stats
  wp::Ref<MascotMood> mood;              ///< what the stats mean for the pet
  wp::ObjectRef line;                    ///< a text label, hidden in the scene
  std::vector<wp::ObjectRef> coveredBy;  ///< what the line waits behind (the splash, a popup)
  float showSeconds = 8;
  int shortestAway = 600;  ///< seconds away that make a return worth a word

  /// "You were away 3 hours. Your pet missed you." and how the pet feels.
  [[nodiscard]] static std::string Greeting(std::int64_t awaySeconds, MascotMood::Mood feels);

  void Start() override;
  void Update() override;

 private:
  bool done_ = false;
  bool seen_ = false;
  float shownFor_ = 0;
};

}  // namespace game
