/*
 * Tell only arms the notice: it stamps today's date in the preferences and sets showing_, and
 * Update then shows or hides the line frame by frame and runs down its time. A repeat call on the
 * same day finds the stamp and returns before touching that state.
 */
#include "Assets/Scripts/HiddenPageNotice.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/DateService.h"
#include "engine/core/GameObject.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/Runtime.h"

namespace game {

const wp::ClassInfo& HiddenPageNotice::StaticClass() {
  using C = HiddenPageNotice;
  static const wp::ClassInfo info = wp::ClassBuilder<C>("HiddenPageNotice")
                                        .Field("line", &C::line)
                                        .Field("coveredBy", &C::coveredBy)
                                        .Field("shownKey", &C::shownKey)
                                        .Field("showSeconds", &C::showSeconds)
                                        .Operation("Tell", &C::Tell)
                                        .Build();
  return info;
}

void HiddenPageNotice::TellIn(wp::Runtime& runtime) {
  if (HiddenPageNotice* notice = runtime.FindComponent<HiddenPageNotice>().TryGetT()) {
    runtime.Guarded(*notice, "Tell", [notice] { notice->Tell(); });
  }
}

void HiddenPageNotice::Tell() {
  wp::PreferenceStore& prefs = runtime().prefs();
  const std::string today = runtime().date().Today();
  if (prefs.GetString(shownKey) == today) return;
  // Stamped before the line has been seen, so later calls today do nothing even if a panel has
  // hidden it all along.
  prefs.SetString(shownKey, today);
  showing_ = true;
  shownFor_ = 0;
}

void HiddenPageNotice::Update() {
  if (!showing_) return;
  bool covered = false;
  for (const wp::ObjectRef& panel : coveredBy) covered = covered || panel->activeSelf();
  line->SetActive(!covered);
  if (covered) return;
  // Covered frames return above, so only visible time counts: 4 seconds, a panel, then 6 more make
  // up 10.
  shownFor_ += runtime().deltaTime();
  if (shownFor_ >= showSeconds) {
    line->SetActive(false);
    showing_ = false;
  }
}

}  // namespace game
