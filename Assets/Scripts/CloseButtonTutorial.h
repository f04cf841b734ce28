#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/widgets/Button.h"

namespace game {

/// Shows a popup at start until the button on this component's own object has closed it once;
/// the closing is remembered in the preference store under tutorialKey.
class CloseButtonTutorial final : public wp::Component {
  WP_REFLECTED_CLASS()
 public:
  wp::ObjectRef tutorialPopup;
  /// Give each instance its own key: two sharing one close each other only at the next launch.
  std::string tutorialKey = "ButtonTutorialShown";

  void Start() override;

 private:
  void OnButtonClicked();

  wp::Ref<wp::Button> button;  ///< the button on this object, found at start
};

}  // namespace game
