/*
 * Checks that selecting a skin by name puts the matching sprite on the world renderer and the
 * preview image, and records its index. Selections go through the registered operation, and the
 * outcome is read from the two targets, the stored index and the log. An unknown name or an index
 * past the sprite list must leave the previous choice in place.
 */
#include "Assets/Scripts/PlayerSkins.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/widgets/Image.h"
#include "engine/widgets/SpriteRenderer.h"
#include "tests/Assets/Scripts/StillHub.h"

namespace game {
namespace {

// Each call makes its own sprite object, so the list entries can be told apart.
wp::SpriteRef MakeSprite(const std::string& name) {
  return std::make_shared<const wp::Sprite>(wp::Sprite{name, "Art/" + name + ".svg"});
}

class PlayerSkinsTest : public ::testing::Test, public testing::StillHub {
 protected:
  PlayerSkinsTest() {
    const wp::ObjectRef mascot = rt.CreateObject("Mascot");
    world = mascot->AddComponent<wp::SpriteRenderer>();
    skins = mascot->AddComponent<PlayerSkins>();
    ui = rt.CreateObject("Preview")->AddComponent<wp::Image>();
    skins->worldSpriteView = world;
    skins->uiImageRenderer = ui;
    // The order fixes the mapping: Summer is index 0 and Fall index 4. These lower-case sprite
    // names play no part in the lookup.
    for (const char* name : {"summer", "bow", "jeans", "cherry", "fall"}) {
      skins->skins.push_back(MakeSprite(name));
    }
    rt.StartPhase();
  }

  void Select(const std::string& name) {
    // The operation must be registered under this exact name, because the lookup result is
    // dereferenced unchecked. The call's own result is dropped, so tests judge by state and log.
    rt.Invoke(*skins, *PlayerSkins::StaticClass().FindOperation("SkinSelect"), name);
  }

  wp::Ref<wp::SpriteRenderer> world;
  wp::Ref<wp::Image> ui;
  wp::Ref<PlayerSkins> skins;
};

TEST_F(PlayerSkinsTest, EachSkinNamePutsItsSpriteOnBothTargets) {
  const struct {
    const char* name;
    int index;
  } cases[] = {{"Summer", 0}, {"Bow", 1}, {"Jeans", 2}, {"Cherry", 3}, {"Fall", 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptied for each skin, so the count of one below covers this selection alone.
    log.Take();
    Select(c.name);
    EXPECT_EQ(world->sprite, skins->skins[c.index]);
    EXPECT_EQ(ui->sprite, skins->skins[c.index]);
    EXPECT_EQ(skins->selectedSkin, c.index);
    ASSERT_EQ(log.entries().size(), 1U);
    EXPECT_EQ(log.entries()[0].level, wp::LogLevel::kInfo);
    EXPECT_EQ(log.entries()[0].text,
              std::string(c.name) + " skin selected (Index: " + std::to_string(c.index) + ")");
  }
}

TEST_F(PlayerSkinsTest, NamesOfTheLeafChangerOrInAnotherCaseAreUnknown) {
  // A known choice other than the first entry makes it visible if a failed lookup changes the
  // selection.
  Select("Bow");
  log.Take();
  for (const char* name :
       {"summer", "SUMMER", "Alien", "Amber", "Plum", "Sunburst", "Frost", "Maple", "Pine",
        "Chestnut", "Spring", "Bubbles", "Sprout", "Zest", ""}) {
    SCOPED_TRACE(name);
    Select(name);
    ASSERT_FALSE(log.entries().empty());
    // Entries pile up over the loop, so the last one is read; its text includes the name, so an
    // earlier warning cannot match.
    EXPECT_EQ(log.entries().back().level, wp::LogLevel::kWarning);
    EXPECT_EQ(log.entries().back().text, std::string("Unknown skin name: ") + name);
  }
  EXPECT_EQ(world->sprite, skins->skins[1]);
  EXPECT_EQ(ui->sprite, skins->skins[1]);
  EXPECT_EQ(skins->selectedSkin, 1);
}

TEST_F(PlayerSkinsTest, ASkinBeyondTheSpriteListIsAnErrorAndChangesNothing) {
  Select("Jeans");
  skins->skins.pop_back();  // four sprites: Fall has none
  log.Take();
  Select("Fall");
  // One entry means the error replaces the usual selection message. With four sprites the valid
  // indices are 0 to 3, and index 4 must be refused before either target is written.
  ASSERT_EQ(log.entries().size(), 1U);
  EXPECT_EQ(log.entries()[0].level, wp::LogLevel::kError);
  EXPECT_EQ(log.entries()[0].text,
            "Skin index 4 is out of bounds. Check your 'skins' list size in the Inspector.");
  EXPECT_EQ(world->sprite, skins->skins[2]);
  EXPECT_EQ(ui->sprite, skins->skins[2]);
  EXPECT_EQ(skins->selectedSkin, 2);
}

TEST_F(PlayerSkinsTest, TargetsAreOptional) {
  skins->worldSpriteView = {};
  Select("Cherry");
  EXPECT_EQ(ui->sprite, skins->skins[3]);
  skins->uiImageRenderer = {};
  Select("Fall");
  // The index advances even with no target left to draw on.
  EXPECT_EQ(skins->selectedSkin, 4);
  EXPECT_EQ(world->sprite, nullptr);
  // Still Cherry, since the image was detached before Fall was selected.
  EXPECT_EQ(ui->sprite, skins->skins[3]);
  EXPECT_EQ(log.Count("Fall skin selected (Index: 4)"), 1);
  EXPECT_FALSE(LoggedError(""));
}

}  // namespace
}  // namespace game
