#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Forward.h"
#include "engine/core/Ref.h"

namespace game {

/// Tells a player who comes back to the page that its steps were not counted while it was
/// hidden: the page counts only while Wanderpet is open, and walk mode keeps it so. The host
/// calls Tell when the page was hidden long enough to have missed a walk while it could count;
/// the line shows once a day at most (the day kept under shownKey), while nothing covers it,
/// for showSeconds.
class HiddenPageNotice final : public wp::Component {
  WP_REFLECTED_CLASS()
 public:
  wp::ObjectRef line;                    ///< a text label, hidden in the scene
  std::vector<wp::ObjectRef> coveredBy;  ///< what the line waits behind
  std::string shownKey = "HiddenPageNoticeDay";
  float showSeconds = 10;

  /// Tells the scene's notice, if it has one.
  static void TellIn(wp::Runtime& runtime);
  /// The page was hidden for a while when it could have counted steps.
  void Tell();

  void Update() override;

 private:
  bool showing_ = false;
  float shownFor_ = 0;
};

}  // namespace game
