#pragma once

#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/widgets/SpriteRenderer.h"

namespace game {

/// The drawn piece of a trash item, a child of the item. The item keeps the spawner's place
/// and turn; the piece takes that turn's spin in the screen's plane but leans at most maxTilt
/// degrees away from the line of sight, so that no piece is seen edge-on. Its kind (one of
/// `kinds`) comes from the item's random place, so choosing it draws no random number. It
/// fades in at the start of the item's life and out at its end, and a tap on it is a tap on
/// the item.
class TrashPiece final : public wp::Component {
  WP_REFLECTED_CLASS()
 public:
  wp::Ref<wp::SpriteRenderer> sprite;
  /// The pictures a piece may show, one chosen for each item.
  std::vector<wp::SpriteRef> kinds;
  /// The most a piece leans away from facing the camera, in degrees.
  float maxTilt = 45;
  float fadeIn = 0.2F;   ///< seconds, from the item's start
  float fadeOut = 0.5F;  ///< seconds, up to the end of its life

  void Start() override;
  void Update() override;
  void OnTap() override;

  /// The turn that shows a flat piece turned by `itemTurn` at `place`, seen from `eye`: the
  /// same spin, its lean from the line of sight scaled down to at most `maxTilt` degrees.
  [[nodiscard]] static wp::Quat Facing(wp::Quat itemTurn, wp::Vec3 place, wp::Vec3 eye,
                                       float maxTilt);
  /// Which of `count` kinds the item spawned at `place` shows.
  [[nodiscard]] static std::size_t KindAt(wp::Vec3 place, std::size_t count);

 private:
  float age_ = 0;
  float lifeTime_ = 0;
};

}  // namespace game
