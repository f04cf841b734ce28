#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

/// Shows the four tutorial panels on request until each was closed once; a closed panel is
/// remembered in the preference store under its name.
class TutorialManager final : public wp::Component {
  WP_REFLECTED_CLASS()
 public:
  wp::ObjectRef tutorial1;  ///< id 1, key "Step_Tutorial"
  wp::ObjectRef tutorial2;  ///< id 2, key "AR_Tutorial"
  wp::ObjectRef tutorial3;  ///< id 3, key "Explore_Tutorial"
  wp::ObjectRef tutorial4;  ///< id 4, key "Character_Tutorial"

  /// Shows the panel of `id` (1 to 4) unless its key is in the store; it never hides one.
  void ShowTutorial(int id);
  /// Hides `panel` and stores 1 under its name, saved at once.
  void CloseTutorial(wp::ObjectRef panel);
  /// The panel of `id` (1 to 4); an empty reference for any other id.
  [[nodiscard]] wp::ObjectRef PanelOf(int id) const;
};

}  // namespace game
