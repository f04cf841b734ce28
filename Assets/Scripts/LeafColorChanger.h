#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/widgets/Renderer.h"

namespace game {

/// Colours the tree's leaves or gives the arrow one of its materials, by name, and shows
/// whichever of the two was chosen last.
class LeafColorChanger final : public wp::Component {
  WP_REFLECTED_CLASS()
 public:
  wp::Ref<wp::Renderer> leafRenderer;       ///< its material's main colour is the leaf colour
  wp::Ref<wp::Renderer> arrowRenderer;      ///< its material becomes an arrow skin
  wp::ObjectRef Tree;                       ///< shown while playerToggle is clear
  wp::ObjectRef Arrow;                      ///< shown while playerToggle is set
  bool playerToggle = false;                ///< the arrow rather than the tree
  std::vector<wp::MaterialRef> arrowSkins;  ///< Bubbles, Sprout, Zest

  /// An arrow skin name ("Bubbles", "Sprout", "Zest") puts that material on the arrow and
  /// shows it; a leaf colour name ("Alien", ..., "Spring") colours the leaves and shows the
  /// tree. Names match exactly and case-sensitively; any other is logged and changes nothing.
  void ChangeLeafColor(const std::string& SkinName);

  /// The leaf colour of a leaf colour name; none for any other name.
  [[nodiscard]] static std::optional<wp::Color> LeafColorOf(std::string_view name);
  /// The entry in `arrowSkins` of an arrow skin name; -1 for any other name.
  [[nodiscard]] static int ArrowEntryOf(std::string_view name);

  /// The name of the leaf colour the leaves have now; empty when it is none of the table's.
  [[nodiscard]] std::string_view LeafName() const;
  /// The name of the arrow skin the arrow wears now; empty when it is none of `arrowSkins`.
  [[nodiscard]] std::string_view ArrowName() const;

  void Update() override;
};

}  // namespace game
