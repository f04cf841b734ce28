/*
 * Watches the speech bubble and fills in the friend's words when it opens. Update compares the
 * bubble's state with that of the frame before; on an opening it gathers the hour, steps, mood and
 * streak and asks FriendLines for a line. After that it sets the badge and the home line from the
 * current state, every frame.
 */
#include "Assets/Scripts/FriendTalk.h"

#include "Assets/Scripts/FriendLines.h"
#include "Assets/Scripts/ScreenState.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/WallClock.h"

namespace game {

const wp::ClassInfo& FriendTalk::StaticClass() {
  using F = FriendTalk;
  static const wp::ClassInfo info = wp::ClassBuilder<F>("FriendTalk")
                                        .Field("gameLogic", &F::gameLogic)
                                        .Field("mood", &F::mood)
                                        .Field("speech", &F::speech)
                                        .Field("text", &F::text)
                                        .Field("badge", &F::badge)
                                        .Field("homeLine", &F::homeLine)
                                        .Field("coveredBy", &F::coveredBy)
                                        .Field("dailyGoal", &F::dailyGoal)
                                        .Field("greetings", &F::greetings)
                                        .Field("lastLine", &F::lastLine)
                                        .Build();
  return info;
}

void FriendTalk::Update() {
  const bool open = speech->activeSelf();
  // The line is picked on the change from closed to open, so the words stay the same while the
  // bubble is up.
  if (open && !wasOpen_) {
    const FriendLines::Moment moment{
        wp::WallClock::LocalHour(runtime().wallClock().Now()), gameLogic->Steps,
        MascotMood::MoodFor(gameLogic->Happyness, mood->soSoBelow, mood->sadBelow),
        dailyGoal->streak};
    // The count is passed before it is raised, so the first greeting is number 0, the
    // introduction. lastLine goes in as the line to avoid and is then replaced by the new one.
    lastLine = FriendLines::Choose(moment, greetings++, lastLine);
    text->text = FriendLines::All()[static_cast<std::size_t>(lastLine)].text;
  }
  wasOpen_ = open;

  const bool waiting = gameLogic->npcToggle && !open;
  badge->SetActive(waiting);
  bool covered = false;
  // One active panel is enough to cover the line; an empty list leaves it uncovered.
  for (const wp::ObjectRef& panel : coveredBy) covered = covered || panel->activeSelf();
  homeLine->SetActive(waiting && !covered && gameLogic->gameState == ScreenState::kHome);
}

}  // namespace game
