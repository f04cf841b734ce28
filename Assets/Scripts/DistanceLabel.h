#pragma once

#include <string>

#include "Assets/Scripts/GameLogic.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/widgets/TextLabel.h"

namespace game {

/// Shows the day's distance as a walker reads it: whole metres below a kilometre ("640 m"),
/// kilometres with one decimal from there on ("9.3 km").
class DistanceLabel final : public wp::Component {
  WP_REFLECTED_CLASS()
 public:
  wp::Ref<GameLogic> gameLogic;  ///< distanceWalked, in metres
  wp::Ref<wp::TextLabel> label;

  /// The text for `metres`; anything not a distance (negative, not a number) reads "0 m".
  [[nodiscard]] static std::string Format(float metres);

  void Update() override;
};

}  // namespace game
