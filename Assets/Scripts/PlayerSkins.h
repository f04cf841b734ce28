#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/SpriteRenderer.h"

namespace game {

/// Puts one of the mascot's skin sprites on the world sprite and the UI image, by name.
class PlayerSkins final : public wp::Component {
  WP_REFLECTED_CLASS()
 public:
  wp::Ref<wp::SpriteRenderer> worldSpriteView;  ///< optional
  wp::Ref<wp::Image> uiImageRenderer;           ///< optional
  std::vector<wp::SpriteRef> skins;             ///< by index: Summer, Bow, Jeans, Cherry, Fall
  int selectedSkin = 0;                         ///< the last skin applied

  /// Applies the skin named exactly (case-sensitively) "Summer", "Bow", "Jeans", "Cherry" or
  /// "Fall"; any other name, or a skin missing from `skins`, is logged and changes nothing.
  void SkinSelect(const std::string& SkinName);

  /// The index in `skins` of a skin name; -1 for a name that is none of the five.
  [[nodiscard]] static int SkinIndexOf(std::string_view name);
  /// The name of the skin at an index; empty for an index that is none of the five.
  [[nodiscard]] static std::string_view SkinNameOf(int index);
};

}  // namespace game
