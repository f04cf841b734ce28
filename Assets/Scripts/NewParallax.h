#pragma once

#include "Assets/Scripts/GameLogic.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {

/// Slides the backdrop with the screen: the anchor glides towards a position per screen state
/// and the snow, tree and sky layers follow its displacement, each by its own factor.
class NewParallax final : public wp::Component {
  WP_REFLECTED_CLASS()
 public:
  wp::Ref<GameLogic> gameLogic;
  wp::ObjectRef AnchorPoint;
  wp::ObjectRef SnowLayer;
  wp::ObjectRef TreeLayer;
  wp::ObjectRef SkyLayer;
  float moveSpeed = 3;  ///< per second, the anchor's glide
  /// Share of the anchor's displacement each layer takes: 0 holds it still, 1 moves it along.
  float snowParallax = 0;
  float treeParallax = 0;
  float skyParallax = 0;

  void Start() override;
  void Update() override;

 private:
  wp::Vec3 targetPosition{0, 0, 0};
  wp::Vec3 anchorStartPos{0, 0, 0};
  wp::Vec3 snowStartPos{0, 0, 0};
  wp::Vec3 treeStartPos{0, 0, 0};
  wp::Vec3 skyStartPos{0, 0, 0};
};

}  // namespace game
