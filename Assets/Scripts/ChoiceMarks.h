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
/// arrow, the one the garden does not show is ticked faintly: it is kept for when it comes back.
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
  float faintAlpha = 0.55F;  ///< the tick of the leaf colour or arrow not shown in the garden

  /// The name a swatch's button passes to `operation`; empty when it passes none.
  [[nodiscard]] static std::string NameOf(const wp::GameObject& swatch,
                                          const std::string& operation);

  void Update() override;

 private:
  /// Puts `mark` on the swatch of `chosen` (-1: none) and tints it.
  static void Place(wp::GameObject& mark, const std::vector<wp::ObjectRef>& swatches, int chosen,
                    float alpha);
  [[nodiscard]] int ChosenLeaf() const;
  [[nodiscard]] int ChosenArrow() const;
};

}  // namespace game
