/*
 * Finds the swatch that stands for the skin, leaf colour and arrow in use, and moves a tick onto
 * each. No choice is stored here: every frame the names in the swatch buttons' bindings go through
 * the lookups of PlayerSkins and LeafColorChanger, and the results are compared with the selected
 * skin and the renderers' materials. Place then shows or hides each mark according to the index
 * found.
 */
#include "Assets/Scripts/ChoiceMarks.h"

#include <cmath>
#include <optional>
#include <variant>

#include "engine/core/ClassBuilder.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"

namespace game {

namespace {

/// Two colours that a material and the leaf table give for the same leaf.
bool SameColour(const wp::Color& a, const wp::Color& b) {
  // Half a step of an 8-bit channel, about 0.002: small float differences still match, while
  // colours one step apart (about 0.004) do not. Alpha is not compared.
  constexpr float kHalfStep = 0.5F / 255;
  return std::abs(a.r - b.r) < kHalfStep && std::abs(a.g - b.g) < kHalfStep &&
         std::abs(a.b - b.b) < kHalfStep;
}

}  // namespace

const wp::ClassInfo& ChoiceMarks::StaticClass() {
  static const wp::ClassInfo info = wp::ClassBuilder<ChoiceMarks>("ChoiceMarks")
                                        .Field("skins", &ChoiceMarks::skins)
                                        .Field("garden", &ChoiceMarks::garden)
                                        .Field("skinSwatches", &ChoiceMarks::skinSwatches)
                                        .Field("leafSwatches", &ChoiceMarks::leafSwatches)
                                        .Field("arrowSwatches", &ChoiceMarks::arrowSwatches)
                                        .Field("skinMark", &ChoiceMarks::skinMark)
                                        .Field("leafMark", &ChoiceMarks::leafMark)
                                        .Field("arrowMark", &ChoiceMarks::arrowMark)
                                        .Field("chosenTick", &ChoiceMarks::chosenTick)
                                        .Field("keptTick", &ChoiceMarks::keptTick)
                                        .Build();
  return info;
}

// Takes the name from the button's own binding, so the tick follows the same text that a press
// passes on and needs no second list of names.
std::string ChoiceMarks::NameOf(const wp::GameObject& swatch, const std::string& operation) {
  const wp::Button* button = swatch.GetComponent<wp::Button>().TryGetT();
  if (button == nullptr) return {};
  for (const wp::ButtonBinding& binding : button->bindings) {
    const auto* name = std::get_if<std::string>(&binding.arg);
    // A binding counts only if its operation is set, has the wanted name and carries text; others
    // are passed over, and the first match wins.
    if (binding.operation != nullptr && binding.operation->name == operation && name != nullptr) {
      return *name;
    }
  }
  return {};
}

void ChoiceMarks::Update() {
  int chosenSkin = -1;
  for (std::size_t i = 0; i < skinSwatches.size(); ++i) {
    // The loop runs on after a match, so if two swatches name the selected skin, the later one
    // gets the tick.
    if (PlayerSkins::SkinIndexOf(NameOf(*skinSwatches[i], "SkinSelect")) == skins->selectedSkin) {
      chosenSkin = static_cast<int>(i);
    }
  }
  Place(*skinMark, skinSwatches, chosenSkin, chosenTick);
  const bool arrowShown = garden->playerToggle;
  // The two marks get opposite ticks: with the arrow showing, the leaf colour has keptTick and the
  // arrow chosenTick, and the other way round without it.
  Place(*leafMark, leafSwatches, ChosenLeaf(), arrowShown ? keptTick : chosenTick);
  Place(*arrowMark, arrowSwatches, ChosenArrow(), arrowShown ? chosenTick : keptTick);
}

void ChoiceMarks::Place(wp::GameObject& mark, const std::vector<wp::ObjectRef>& swatches,
                        int chosen, const wp::SpriteRef& tick) {
  mark.SetActive(chosen >= 0);
  // Has to return before the index is used, as -1 cast to std::size_t would be far past the end.
  // The hidden mark stays under its former swatch.
  if (chosen < 0) return;
  // On the swatch as its child, so a touch on the tick is a touch on the swatch.
  const wp::ObjectRef swatch = swatches[static_cast<std::size_t>(chosen)];
  // The mark changes parent only when the choice moves to another swatch, not every frame.
  if (mark.parent() != swatch) mark.SetParent(swatch);
  // A picture of its own rather than a fainter tint: one picture in two tints would be
  // re-tinted twice a frame.
  mark.GetComponent<wp::Image>()->sprite = tick;
}

int ChoiceMarks::ChosenLeaf() const {
  const wp::Color& leaves = garden->leafRenderer->sharedMaterial()->color;
  for (std::size_t i = 0; i < leafSwatches.size(); ++i) {
    const std::optional<wp::Color> colour =
        LeafColorChanger::LeafColorOf(NameOf(*leafSwatches[i], "ChangeLeafColor"));
    // A name that gives no colour is skipped; if no swatch matches, -1 hides the mark.
    if (colour && SameColour(*colour, leaves)) return static_cast<int>(i);
  }
  return -1;
}

int ChoiceMarks::ChosenArrow() const {
  const wp::MaterialRef& shown = garden->arrowRenderer->sharedMaterial();
  for (std::size_t i = 0; i < arrowSwatches.size(); ++i) {
    const int entry = LeafColorChanger::ArrowEntryOf(NameOf(*arrowSwatches[i], "ChangeLeafColor"));
    // The sign is tested before the cast, and the size check covers an arrowSkins list shorter
    // than the entries the names refer to.
    if (entry >= 0 && static_cast<std::size_t>(entry) < garden->arrowSkins.size() &&
        garden->arrowSkins[static_cast<std::size_t>(entry)] == shown) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

}  // namespace game
