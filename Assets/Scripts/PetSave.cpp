/*
 * Copies the pet's state between the scene's objects and the preference store, inwards in Restore
 * and outwards in every Update. Restore has to run before the first Update, which would otherwise
 * write the scene's values over the saved ones. Stats travel as text and choices as names; both
 * are checked on the way in, and one that fails is reported and skipped.
 */
#include "Assets/Scripts/PetSave.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

#include "Assets/Scripts/TimeAway.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/NumberText.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/Quoted.h"
#include "engine/core/Runtime.h"
#include "engine/core/WallClock.h"

namespace game {

namespace {

constexpr std::int64_t kSecondsPerMinute = 60;

}  // namespace

const wp::ClassInfo& PetSave::StaticClass() {
  static const wp::ClassInfo info = wp::ClassBuilder<PetSave>("PetSave")
                                        .Field("game", &PetSave::game)
                                        .Field("skins", &PetSave::skins)
                                        .Field("garden", &PetSave::garden)
                                        .Field("awaySeconds", &PetSave::awaySeconds)
                                        .Build();
  return info;
}

void PetSave::Restore() {
  wp::PreferenceStore& prefs = runtime().prefs();
  GameLogic& hub = *game;
  RestoreStat(orangeKey, hub.orange);
  RestoreStat(blueKey, hub.blue);
  RestoreStat(greenKey, hub.green);
  // Must follow the three stats, since it drains the restored values, and precede the sum, so that
  // Happyness is the total of the drained ones.
  CountTimeAway();
  hub.Happyness = hub.orange + hub.blue + hub.green;
  hub.RPoints = prefs.GetInt(recyclingKey, hub.RPoints);
  hub.GPoints = prefs.GetInt(discoveryKey, hub.GPoints);
  hub.tempDistance = std::max(0, prefs.GetInt(friendStepsKey, hub.tempDistance));
  hub.npcToggle = prefs.GetInt(friendWaitingKey, hub.npcToggle ? 1 : 0) != 0;
  RestoreChoices();
}

void PetSave::CountTimeAway() {
  wp::PreferenceStore& prefs = runtime().prefs();
  if (!prefs.HasKey(lastPlayedKey)) return;
  // From the end of that minute: a quick restart counts no time away, never a drain too many.
  const std::int64_t last =
      (static_cast<std::int64_t>(prefs.GetInt(lastPlayedKey)) + 1) * kSecondsPerMinute;
  // A stored minute of 100 gives a last of 101 * 60 = 6060 seconds. The widening to 64 bits comes
  // before the arithmetic, so the product cannot overflow an int.
  const std::int64_t away = TimeAway::Counted(last, runtime().wallClock().Now());
  awaySeconds = static_cast<int>(away);
  GameLogic& hub = *game;
  for (float* stat : {&hub.orange, &hub.blue, &hub.green}) {
    *stat = TimeAway::Drained(*stat, away, hub.reduceAmount, hub.statReduceTime);
  }
}

void PetSave::RestoreStat(std::string_view key, float& stat) {
  wp::PreferenceStore& prefs = runtime().prefs();
  if (!prefs.HasKey(key)) return;
  const std::string text = prefs.GetString(key);
  char* end = nullptr;
  // strtof sets errno on a range error but does not clear it on success, so an old error would get
  // a good value refused.
  errno = 0;
  const float value = std::strtof(text.c_str(), &end);
  // The whole text has to be a number: "72.5x" stops at the x and is refused. "nan" and "inf" do
  // parse to the end, hence the finite check; a NaN would also pass through the clamp below
  // unchanged.
  if (text.empty() || end != text.c_str() + text.size() || errno != 0 || !std::isfinite(value)) {
    Unreadable(key, "the stat starts as the scene has it");
    return;
  }
  // A stat lives between empty and full; a store saying otherwise was written by something else.
  stat = std::clamp(value, 0.0F, 100.0F);
}

void PetSave::RestoreChoices() {
  wp::PreferenceStore& prefs = runtime().prefs();
  if (prefs.HasKey(skinKey)) {
    const std::string skin = prefs.GetString(skinKey);
    // Checked here so that the warning names the key and the store. A known name can still be
    // turned down by SkinSelect when the scene's skin list is too short.
    if (PlayerSkins::SkinIndexOf(skin) >= 0) {
      skins->SkinSelect(skin);
    } else {
      Unreadable(skinKey, "the mascot keeps the scene's skin");
    }
  }
  // Both are kept: the one the garden does not show comes back when it is chosen again.
  for (const std::string_view key : {leafKey, arrowKey}) {
    if (!prefs.HasKey(key)) continue;
    const std::string name = prefs.GetString(key);
    // Each key is looked up in its own table, although ChangeLeafColor then takes both kinds of
    // name.
    const bool known = key == leafKey ? LeafColorChanger::LeafColorOf(name).has_value()
                                      : LeafColorChanger::ArrowEntryOf(name) >= 0;
    if (known) {
      garden->ChangeLeafColor(name);
    } else {
      Unreadable(key, "the garden keeps the scene's");
    }
  }
  garden->playerToggle = prefs.GetInt(arrowShownKey, garden->playerToggle ? 1 : 0) != 0;
}

// Only reports. For a stat, the next Update writes the current value over the bad text, so this
// warning is where the old text can still be seen.
void PetSave::Unreadable(std::string_view key, std::string_view what) {
  wp::PreferenceStore& prefs = runtime().prefs();
  const auto& file = prefs.file();
  const std::string where = file ? file->string() : std::string("the preference store");
  runtime().log().Warning(where + ": \"" + std::string(key) + "\" is unreadable (" +
                          wp::Quoted(prefs.GetString(key)) + "); " + std::string(what) + ".");
}

void PetSave::Update() {
  wp::PreferenceStore& prefs = runtime().prefs();
  const GameLogic& hub = *game;
  KeepStat(orangeKey, hub.orange, keptOrange_);
  KeepStat(blueKey, hub.blue, keptBlue_);
  KeepStat(greenKey, hub.green, keptGreen_);
  prefs.SetInt(recyclingKey, hub.RPoints);
  prefs.SetInt(discoveryKey, hub.GPoints);
  prefs.SetInt(friendStepsKey, hub.tempDistance);
  prefs.SetInt(friendWaitingKey, hub.npcToggle ? 1 : 0);
  // Names from the games's own tables: an unchanged one costs a comparison, no copy.
  if (const std::string_view skin = PlayerSkins::SkinNameOf(skins->selectedSkin); !skin.empty()) {
    prefs.SetString(skinKey, skin);
  }
  if (const std::string_view leaf = garden->LeafName(); !leaf.empty())
    prefs.SetString(leafKey, leaf);
  if (const std::string_view arrow = garden->ArrowName(); !arrow.empty()) {
    prefs.SetString(arrowKey, arrow);
  }
  prefs.SetInt(arrowShownKey, garden->playerToggle ? 1 : 0);
  // By the minute: the store changes once a minute for it, not every frame.
  const std::int64_t minute = runtime().wallClock().Now() / kSecondsPerMinute;
  // Second 6030 is stored as minute 100, which CountTimeAway reads back as 6060, the end of that
  // minute.
  prefs.SetInt(lastPlayedKey, static_cast<int>(minute));
}

// The exact comparison works because kept is a plain copy of the last value written. It starts at
// -1, outside the 0 to 100 that RestoreStat lets through, so a restored stat is not mistaken for
// one already written.
void PetSave::KeepStat(std::string_view key, float value, float& kept) {
  if (value == kept) return;
  kept = value;
  runtime().prefs().SetString(key, wp::FormatFloat(value));
}

}  // namespace game
