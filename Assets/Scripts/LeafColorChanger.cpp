/*
 * Two constant tables turn a name into either a leaf colour or an index into the arrow materials.
 * ChangeLeafColor applies the match and records in playerToggle which kind it was, and Update
 * turns that flag into which object is active. LeafName and ArrowName work backwards from what the
 * renderers wear, so the chosen name is not stored.
 */
#include "Assets/Scripts/LeafColorChanger.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/core/ClassBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/List.h"
#include "engine/core/Runtime.h"

namespace game {

namespace {

struct LeafColor {
  std::string_view name;
  std::uint8_t red;
  std::uint8_t green;
  std::uint8_t blue;
};

// The first matching name wins, and ChangeLeafColor looks in kArrowSkins before this table, so a
// name used in both would only ever reach the arrow.
constexpr std::array<LeafColor, 11> kLeafColors = {{
    {"Alien", 0, 72, 255},
    {"Amber", 216, 120, 42},
    {"Plum", 168, 113, 215},
    {"Summer", 99, 170, 102},
    {"Sunburst", 255, 209, 23},
    {"Frost", 218, 247, 246},
    {"Maple", 163, 0, 0},
    {"Pine", 81, 100, 73},
    {"Cherry", 249, 112, 135},
    {"Chestnut", 97, 57, 25},
    {"Spring", 63, 218, 132},
}};

// The numbers are positions in arrowSkins, so reordering that list in the scene changes which
// material a name gives.
constexpr std::array<std::pair<std::string_view, int>, 3> kArrowSkins = {{
    {"Bubbles", 0},
    {"Sprout", 1},
    {"Zest", 2},
}};

// Used both to set a colour and to recognise it, so the two directions divide alike.
float Channel(std::uint8_t value) {
  return static_cast<float>(value) / 255.0F;
}

}  // namespace

const wp::ClassInfo& LeafColorChanger::StaticClass() {
  using L = LeafColorChanger;
  static const wp::ClassInfo info = wp::ClassBuilder<L>("LeafColorChanger")
                                        .Field("leafRenderer", &L::leafRenderer)
                                        .Field("arrowRenderer", &L::arrowRenderer)
                                        .Field("Tree", &L::Tree)
                                        .Field("Arrow", &L::Arrow)
                                        .Field("playerToggle", &L::playerToggle)
                                        .Field("arrowSkins", &L::arrowSkins)
                                        .Operation("ChangeLeafColor", &L::ChangeLeafColor)
                                        .Build();
  return info;
}

std::optional<wp::Color> LeafColorChanger::LeafColorOf(std::string_view name) {
  for (const LeafColor& leaf : kLeafColors) {
    if (leaf.name == name) {
      return wp::Color(Channel(leaf.red), Channel(leaf.green), Channel(leaf.blue), 1);
    }
  }
  return std::nullopt;
}

int LeafColorChanger::ArrowEntryOf(std::string_view name) {
  for (const auto& [arrowName, entry] : kArrowSkins) {
    if (arrowName == name) return entry;
  }
  // Zero is a real entry (Bubbles), so a miss needs a negative value.
  return -1;
}

std::string_view LeafColorChanger::LeafName() const {
  // Half of one 8-bit step absorbs float rounding, yet a channel value can never match two
  // neighbouring table values.
  constexpr float kHalfStep = 0.5F / 255;
  const wp::Color& leaves = leafRenderer->sharedMaterial()->color;
  for (const LeafColor& leaf : kLeafColors) {
    if (std::abs(Channel(leaf.red) - leaves.r) < kHalfStep &&
        std::abs(Channel(leaf.green) - leaves.g) < kHalfStep &&
        std::abs(Channel(leaf.blue) - leaves.b) < kHalfStep) {
      return leaf.name;
    }
  }
  return {};
}

std::string_view LeafColorChanger::ArrowName() const {
  for (const auto& [arrowName, entry] : kArrowSkins) {
    // Entries beyond a short arrowSkins list are skipped before wp::At is reached; with two
    // materials, Bubbles and Sprout can still be found.
    if (static_cast<std::size_t>(entry) < arrowSkins.size() &&
        wp::At(arrowSkins, entry) == arrowRenderer->sharedMaterial()) {
      return arrowName;
    }
  }
  return {};
}

void LeafColorChanger::ChangeLeafColor(const std::string& SkinName) {
  if (const int entry = ArrowEntryOf(SkinName); entry >= 0) {
    arrowRenderer->SetMaterial(wp::At(arrowSkins, entry));
    playerToggle = true;
    return;
  }
  if (const std::optional<wp::Color> colour = LeafColorOf(SkinName)) {
    leafRenderer->material().color = *colour;
    playerToggle = false;
    return;
  }
  runtime().log().Warning("Unknown leaf type: " + SkinName);
}

void LeafColorChanger::Update() {
  // Applied every frame from the flag, so setting playerToggle is enough to switch, and exactly
  // one of the two is set active.
  Tree->SetActive(!playerToggle);
  Arrow->SetActive(playerToggle);
}

}  // namespace game
