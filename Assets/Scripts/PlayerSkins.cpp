/*
 * Puts a skin, chosen by name, on the mascot's world sprite and its UI image. The name table links
 * names to indices into the scene's skins list, and SkinSelect changes the sprites and
 * selectedSkin only after both the name and the index have passed.
 */
#include "Assets/Scripts/PlayerSkins.h"

#include <array>
#include <string_view>
#include <utility>

#include "engine/core/ClassBuilder.h"
#include "engine/core/List.h"
#include "engine/core/NumberText.h"
#include "engine/core/Runtime.h"

namespace game {

namespace {

// The numbers are positions in the skins list, so that list must keep this order. PetSave stores
// the names, so a renamed skin is no longer found in an older save.
constexpr std::array<std::pair<std::string_view, int>, 5> kSkinNames = {{
    {"Summer", 0},
    {"Bow", 1},
    {"Jeans", 2},
    {"Cherry", 3},
    {"Fall", 4},
}};

}  // namespace

const wp::ClassInfo& PlayerSkins::StaticClass() {
  static const wp::ClassInfo info = wp::ClassBuilder<PlayerSkins>("PlayerSkins")
                                        .Field("worldSpriteView", &PlayerSkins::worldSpriteView)
                                        .Field("uiImageRenderer", &PlayerSkins::uiImageRenderer)
                                        .Field("skins", &PlayerSkins::skins)
                                        .Field("selectedSkin", &PlayerSkins::selectedSkin)
                                        .Operation("SkinSelect", &PlayerSkins::SkinSelect)
                                        .Build();
  return info;
}

// The match is exact, case included: "summer" gives -1.
int PlayerSkins::SkinIndexOf(std::string_view name) {
  for (const auto& [skinName, index] : kSkinNames) {
    if (skinName == name) return index;
  }
  return -1;
}

// The reverse lookup, used when saving. The view points at a string literal, so it stays valid; an
// unknown index gives an empty one.
std::string_view PlayerSkins::SkinNameOf(int index) {
  for (const auto& [skinName, skinIndex] : kSkinNames) {
    if (skinIndex == index) return skinName;
  }
  return {};
}

void PlayerSkins::SkinSelect(const std::string& SkinName) {
  const wp::Log& log = runtime().log();
  const int index = SkinIndexOf(SkinName);
  if (index < 0) {
    log.Warning("Unknown skin name: " + SkinName);
    return;
  }
  // The cast is sound because negative indices have already returned. With three sprites in the
  // list, "Jeans" (2) passes and "Cherry" (3) is refused, leaving the current skin in place.
  if (static_cast<std::size_t>(index) >= skins.size()) {
    log.Error("Skin index " + wp::FormatInt(index) +
              " is out of bounds. Check your 'skins' list size in the Inspector.");
    return;
  }

  const wp::SpriteRef& sprite = wp::At(skins, index);
  // Either target may be left out: a menu preview without a world sprite, or the reverse.
  if (worldSpriteView.IsValid()) worldSpriteView->sprite = sprite;
  if (uiImageRenderer.IsValid()) uiImageRenderer->sprite = sprite;
  // Recorded even when neither target is set, so the choice is still saved.
  selectedSkin = index;
  log.Info(SkinName + " skin selected (Index: " + wp::FormatInt(index) + ")");
}

}  // namespace game
