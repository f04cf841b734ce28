/*
 * Lists the buttons a player could press right now, each with a label and its rect, in reading
 * order, and presses one by its object's id. Of walks the live UI, drops buttons that are
 * disabled, fully faded or not reached by a touch at their centre, then names and sorts the rest.
 */
#include "engine/widgets/ScreenControls.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextLabel.h"
#include "engine/widgets/UiLayout.h"
#include "engine/widgets/UiPicker.h"

namespace wp {

namespace {

/// The first caption in `object` or under it, depth first; empty when it shows no text.
std::string CaptionOf(const Scene& scene, const GameObject& object) {
  if (const TextLabel* label = object.GetComponent<TextLabel>().TryGetT()) {
    if (!label->text.empty()) return label->text;
  }
  for (const Id child : object.children()) {
    const GameObject* c = scene.TryObject(child);
    // A child switched off is skipped with everything under it, so hidden text never becomes a
    // label.
    if (c == nullptr || !c->activeSelf()) continue;
    std::string caption = CaptionOf(scene, *c);
    if (!caption.empty()) return caption;
  }
  return {};
}

/// An object's name in words: "HomeButton" is "Home", "SkinLeftArrow" "Skin left arrow",
/// "ARButton" "AR".
std::string WordsOf(std::string name) {
  const std::string suffix = "Button";
  // The name must be longer than the suffix, so an object called just "Button" keeps its name.
  if (name.size() > suffix.size() && name.ends_with(suffix))
    name.resize(name.size() - suffix.size());
  const auto upper = [&](std::size_t i) {
    return i < name.size() && std::isupper(static_cast<unsigned char>(name[i])) != 0;
  };
  std::string words;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    if (i > 0 && upper(i) && !upper(i - 1)) {
      words += ' ';
      // A capital followed by another capital keeps its case, so "OpenFAQ" becomes "Open FAQ".
      words += upper(i + 1) ? c : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    } else {
      words += c == '_' ? ' ' : c;
    }
  }
  return words;
}

}  // namespace

bool ScreenControl::operator==(const ScreenControl& other) const {
  return object == other.object && label == other.label && rect.center == other.rect.center &&
         rect.size == other.rect.size;
}

std::vector<ScreenControl> ScreenControls::Of(Runtime& runtime) {
  Scene& scene = runtime.scene();
  std::vector<ScreenControl> controls;
  UiLayout::ForEachLive(scene, [&](const UiNode& node) {
    const Button* button = node.object->GetComponent<Button>().TryGetT();
    if (button == nullptr || !button->interactable || node.opacity <= 0) return;
    // The picker must find this very button at its centre, so one covered there by something that
    // takes the touch is left out.
    if (UiPicker::ButtonAt(runtime, node.rect.center).TryGetT() != button) return;
    std::string label = button->label.empty() ? CaptionOf(scene, *node.object) : button->label;
    if (label.empty()) label = WordsOf(node.object->name());
    controls.push_back({node.object->id(), std::move(label), node.rect});
  });
  // Rows a band tall: a grown navigation button stays in its row.
  constexpr float kRow = 120;
  std::stable_sort(controls.begin(), controls.end(),
                   [](const ScreenControl& a, const ScreenControl& b) {
                     // Centres at 130 and 230 both fall in row 1 and sort by x, while 110 is in
                     // row 0 and comes first. Fixed bands, unlike a test for nearness, keep the
                     // ordering consistent, as the sort requires.
                     const float rowA = std::floor(a.rect.center.y / kRow);
                     const float rowB = std::floor(b.rect.center.y / kRow);
                     return rowA != rowB ? rowA < rowB : a.rect.center.x < b.rect.center.x;
                   });
  return controls;
}

void ScreenControls::Press(Runtime& runtime, Id object) {
  const GameObject* found = runtime.scene().TryObject(object);
  // The id may outlive its object; a press on one that is gone does nothing.
  if (found == nullptr) return;
  if (Button* button = found->GetComponent<Button>().TryGetT()) button->Press();
}

}  // namespace wp
