#pragma once

#include <string>
#include <vector>

#include "Assets/Scripts/GameLogic.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

/// Tells a desktop player, once, that holding W walks: a line on the home screen, shown while
/// nothing covers it, gone once the player has walked or it has been up for showSeconds. The
/// preference store remembers it under hintKey, so it never shows again. Only where the host
/// says a held W walks (keyboardWalks); a phone walks for real and never sees it.
class WalkKeyHint final : public wp::Component {
  WP_REFLECTED_CLASS()
 public:
  wp::Ref<GameLogic> gameLogic;          ///< the screen, and the Steps that tell a walk
  wp::ObjectRef hint;                    ///< the line, hidden in the scene
  std::vector<wp::ObjectRef> coveredBy;  ///< panels the line waits behind (the splash, a popup)
  std::string hintKey = "WalkHintShown";
  float showSeconds = 8;
  /// Set by the host before the start, where holding W walks (the desktop window).
  bool keyboardWalks = false;

  /// Tells the scene's hint, if it has one, that a held W walks here; before the start.
  static void EnableIn(wp::Runtime& runtime);

  void Start() override;
  void Update() override;

 private:
  void Done();

  bool done = false;      ///< told, or nothing to tell here
  bool seen = false;      ///< the line has been up
  int stepsWhenSeen = 0;  ///< Steps when it first came up
  float shownFor = 0;     ///< seconds it has been up
};

}  // namespace game
