#pragma once

#include "Assets/Scripts/GameLogic.h"
#include "Assets/Scripts/RiseFloat.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

/// Floats a "+N" from a care stat's bar whenever the number shown on it goes up (by steps, by
/// trash, by a talk), and from a points label whenever those points go up. Green grows by a
/// tenth a step: its float comes when the shown whole number goes up, about every ten steps,
/// so what floats is what the player then reads on the bar. A stat that is full, or one that a
/// drain lowers, floats nothing.
class StatRises final : public wp::Component {
  WP_REFLECTED_CLASS()
 public:
  wp::Ref<GameLogic> gameLogic;
  wp::Ref<RiseFloat> orangeRise;     ///< by the orange bar
  wp::Ref<RiseFloat> blueRise;       ///< by the blue bar
  wp::Ref<RiseFloat> greenRise;      ///< by the green bar
  wp::Ref<RiseFloat> recycledRise;   ///< by the recycling points
  wp::Ref<RiseFloat> discoveryRise;  ///< by the discovery points

  void Update() override;

 private:
  bool primed_ = false;  ///< the values below were read: a first frame floats nothing
  int orange_ = 0;
  int blue_ = 0;
  int green_ = 0;
  int recycled_ = 0;
  int discovery_ = 0;
};

}  // namespace game
