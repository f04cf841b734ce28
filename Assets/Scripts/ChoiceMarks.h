#pragma once

#include <string>
#include <vector>

#include "Assets/Scripts/LeafColorChanger.h"
#include "Assets/Scripts/PlayerSkins.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

/// Ticks the chosen skin, leaf colour and arrow in the skins menu. Each swatch is a button
/// whose binding passes its name; the tick sits on the swatch whose name is what the mascot,
/// the leaves and the arrow show now, and moves when that changes. Of the leaf colour and the
/// arrow, the one the garden does not show has a tick of its own: it is kept for when it comes
/// back.
class ChoiceMarks final : public wp::Component {
  WP_REFLECTED_CLASS()
 public:
  wp::Ref<PlayerSkins> skins;
  wp::Ref<LeafColorChanger> garden;
  std::vector<wp::ObjectRef> skinSwatches;   ///< buttons calling SkinSelect
  std::vector<wp::ObjectRef> leafSwatches;   ///< buttons calling ChangeLeafColor with a colour
  std::vector<wp::ObjectRef> arrowSwatches;  ///< buttons calling ChangeLeafColor with an arrow
  wp::ObjectRef skinMark;                    ///< an image, moved onto the chosen swatch
  wp::ObjectRef leafMark;
  wp::ObjectRef arrowMark;
  wp::SpriteRef chosenTick;  ///< on what shows now
  wp::SpriteRef keptTick;    ///< on the leaf colour or arrow kept while the other one shows

  /// The name a swatch's button passes to `operation`; empty when it passes none.
  [[nodiscard]] static std::string NameOf(const wp::GameObject& swatch,
                                          const std::string& operation);

  void Update() override;

 private:
  /// Puts `mark` on the swatch of `chosen` (-1: none), showing `tick`.
  static void Place(wp::GameObject& mark, const std::vector<wp::ObjectRef>& swatches, int chosen,
                    const wp::SpriteRef& tick);
  [[nodiscard]] int ChosenLeaf() const;
  [[nodiscard]] int ChosenArrow() const;
};

}  // namespace game
