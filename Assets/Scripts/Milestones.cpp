/*
 * Restore loads the counts and the earned days, and Start writes the days back in full form. From
 * then on each Update lets Count gather progress, tests every milestone, passes newly reached ones
 * to Earn and recolours the badges. The bits of earned and the fixed-width slots of days_ both
 * follow the order of the Milestone enum, so inserting or reordering a milestone shifts the
 * meaning of what is already stored.
 */
#include "Assets/Scripts/Milestones.h"

#include <optional>

#include "Assets/Scripts/CalendarDay.h"
#include "Assets/Scripts/TrashBehavior.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/DateService.h"
#include "engine/core/GameObject.h"
#include "engine/core/List.h"
#include "engine/core/NumberText.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/Runtime.h"
#include "engine/widgets/Image.h"

namespace game {

namespace {

constexpr std::string_view kTrashKey = "TrashCollected";
constexpr std::string_view kFriendsKey = "FriendsMet";
constexpr std::string_view kSkinsKey = "SkinsTried";
constexpr int kSkins = 5;
// One bit for each skin: (1 << 5) - 1 = 31, the lowest five bits set.
constexpr int kAllSkins = (1 << kSkins) - 1;
constexpr int kBigDaySteps = 10000;
constexpr int kTrashPieces = 100;
constexpr int kFriendVisits = 10;

constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

}  // namespace

const wp::ClassInfo& Milestones::StaticClass() {
  using C = Milestones;
  static const wp::ClassInfo info = wp::ClassBuilder<C>("Milestones")
                                        .Field("gameLogic", &C::gameLogic)
                                        .Field("dailyGoal", &C::dailyGoal)
                                        .Field("skins", &C::skins)
                                        .Field("badges", &C::badges)
                                        .Field("latest", &C::latest)
                                        .Field("litColor", &C::litColor)
                                        .Field("unlitColor", &C::unlitColor)
                                        .Field("trashCollected", &C::trashCollected)
                                        .Field("friendsMet", &C::friendsMet)
                                        .Field("skinsTried", &C::skinsTried)
                                        .Field("earned", &C::earned)
                                        .Build();
  return info;
}

std::string Milestones::DayText(const std::string& yyyyMMdd) {
  // Text that does not parse is handed back unchanged, before any substr or stoi. For "20260305",
  // month 3 picks kMonths[2] and stoi drops the day's leading zero, giving "5 Mar 2026".
  if (!CalendarDay::Parse(yyyyMMdd)) return yyyyMMdd;
  const int month = std::stoi(yyyyMMdd.substr(4, 2));
  return wp::FormatInt(std::stoi(yyyyMMdd.substr(6, 2))) + " " +
         std::string(kMonths[static_cast<std::size_t>(month - 1)]) + " " + yyyyMMdd.substr(0, 4);
}

void Milestones::Restore() {
  wp::PreferenceStore& prefs = runtime().prefs();
  trashCollected = prefs.GetInt(kTrashKey, trashCollected);
  friendsMet = prefs.GetInt(kFriendsKey, friendsMet);
  skinsTried = prefs.GetInt(kSkinsKey, skinsTried);
  days_.clear();
  const std::string kept = prefs.GetString(daysKey);
  for (int m = 0; m < kCount; ++m) {
    // A slot is eight characters and a comma, so milestone 2 starts at 18. A stored text that ends
    // earlier gives an empty day, where substr would throw.
    const std::size_t at = static_cast<std::size_t>(m) * (kNotYet.size() + 1);
    const std::string day = at < kept.size() ? kept.substr(at, kNotYet.size()) : std::string();
    // A day that does not read is a milestone still to earn.
    const bool known = CalendarDay::Parse(day).has_value();
    // Bits are only added here, so one already set in earned survives an unreadable day.
    if (known) earned |= 1 << m;
    if (m > 0) days_ += ',';
    // Unread slots become kNotYet, so even an empty store yields all seven slots, which DayOf and
    // Earn then address by position.
    days_ += known ? day : std::string(kNotYet);
  }
}

// The view points into days_ and must not be kept across a change to it.
std::string_view Milestones::DayOf(int m) const {
  return std::string_view(days_).substr(static_cast<std::size_t>(m) * (kNotYet.size() + 1),
                                        kNotYet.size());
}

void Milestones::Start() {
  if (days_.empty()) Restore();  // a scene put together without a restore
  runtime().prefs().SetString(daysKey, days_);
  Count();  // the skin worn from the start is tried too
}

void Milestones::Update() {
  Count();
  const GameLogic& hub = *gameLogic;
  const int streak = dailyGoal->streak;
  // Indexed by Milestone, so the order must match the enum. A streak of 7 meets both streak
  // entries in the same frame.
  const bool reached[kCount] = {hub.Steps > 0,
                                hub.Steps >= kBigDaySteps,
                                streak >= 3,
                                streak >= 7,
                                trashCollected >= kTrashPieces,
                                (skinsTried & kAllSkins) == kAllSkins,
                                friendsMet >= kFriendVisits};
  for (int m = 0; m < kCount; ++m) {
    // The bit guards against earning twice, and a later fall in Steps or streak takes nothing
    // away.
    if (reached[m] && (earned & (1 << m)) == 0) Earn(static_cast<Milestone>(m));
  }
  for (int m = 0; m < kCount && m < static_cast<int>(badges.size()); ++m) {
    wp::At(badges, m)->GetComponent<wp::Image>()->color =
        (earned & (1 << m)) != 0 ? litColor : unlitColor;
  }
  // A change made while the label is hidden stays pending until it is active. As shownEarned_
  // starts at -1, the text is also written when nothing is earned yet.
  if (earned != shownEarned_ && latest->gameObject().activeInHierarchy()) ShowLatest();
}

void Milestones::Count() {
  wp::PreferenceStore& prefs = runtime().prefs();
  const GameLogic& hub = *gameLogic;
  // Counted by their rises, so that points a store brought back are not counted again.
  if (lastRPoints_ >= 0 && hub.RPoints > lastRPoints_) {
    trashCollected += (hub.RPoints - lastRPoints_) / TrashBehavior::kTapRPoints;
  }
  // The first call only sets this baseline, since it starts at -1. A fall lowers it too, so the
  // next rise is measured from the lower total.
  lastRPoints_ = hub.RPoints;
  // The friend leaves only once greeted.
  if (friendWaited_ && !hub.npcToggle) ++friendsMet;
  // Remembered for the next call, so a visit counts once, when npcToggle goes from true to false.
  friendWaited_ = hub.npcToggle;
  // The range check keeps the shift valid and the bits within kAllSkins; skins 0 and 3 give 1 + 8
  // = 9.
  if (skins->selectedSkin >= 0 && skins->selectedSkin < kSkins)
    skinsTried |= 1 << skins->selectedSkin;
  prefs.SetInt(kTrashKey, trashCollected);
  prefs.SetInt(kFriendsKey, friendsMet);
  prefs.SetInt(kSkinsKey, skinsTried);
}

void Milestones::Earn(Milestone milestone) {
  earned |= 1 << milestone;
  const std::string today = runtime().date().Today();
  // If today does not parse, the slot stays kNotYet: the badge lights, but ShowLatest passes over
  // it.
  if (CalendarDay::Parse(today)) {
    days_.replace(static_cast<std::size_t>(milestone) * (kNotYet.size() + 1), kNotYet.size(),
                  today);
  }
  runtime().prefs().SetString(daysKey, days_);
  runtime().log().Info("Milestone: " + std::string(kTitles[static_cast<std::size_t>(milestone)]) +
                       "!");
}

void Milestones::ShowLatest() {
  shownEarned_ = earned;
  // The latest by its day; of one day, the later in the album.
  std::string day;
  int which = -1;
  for (int m = 0; m < kCount; ++m) {
    const std::string_view on = DayOf(m);
    // Days written yyyyMMdd sort as text in date order, "20261231" before "20270101", and the
    // empty starting day sorts before them all.
    if ((earned & (1 << m)) != 0 && on != kNotYet && on >= day) {
      day = on;
      which = m;
    }
  }
  latest->text = which < 0 ? "Walk, tidy up and make friends to fill the album."
                           : "Latest: " + std::string(kTitles[static_cast<std::size_t>(which)]) +
                                 ", " + DayText(day);
}

}  // namespace game
