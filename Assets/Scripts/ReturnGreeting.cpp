/*
 * Composes the greeting once in Start and then only decides, frame by frame, whether its label
 * shows. Start sets done_ for a short absence; otherwise Update drives the label until done_ is
 * set by time on view or by leaving home. Since the text is never rebuilt, pet->awaySeconds and
 * the stats must be ready before Start runs.
 */
#include "Assets/Scripts/ReturnGreeting.h"

#include "Assets/Scripts/ScreenState.h"
#include "Assets/Scripts/TimeAway.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/widgets/TextLabel.h"

namespace game {

const wp::ClassInfo& ReturnGreeting::StaticClass() {
  using C = ReturnGreeting;
  static const wp::ClassInfo info = wp::ClassBuilder<C>("ReturnGreeting")
                                        .Field("pet", &C::pet)
                                        .Field("gameLogic", &C::gameLogic)
                                        .Field("mood", &C::mood)
                                        .Field("line", &C::line)
                                        .Field("coveredBy", &C::coveredBy)
                                        .Field("showSeconds", &C::showSeconds)
                                        .Field("shortestAway", &C::shortestAway)
                                        .Build();
  return info;
}

std::string ReturnGreeting::Greeting(std::int64_t awaySeconds, MascotMood::Mood feels) {
  std::string text = "You were away " + TimeAway::Told(awaySeconds) + ". Your pet missed you";
  switch (feels) {
    case MascotMood::Mood::kContent:
      return text + ".";
    case MascotMood::Mood::kSoSo:
      return text + " and is getting hungry.";
    case MascotMood::Mood::kSad:
      return text + " and needs some care.";
  }
  // Reached only by a mood value outside the three cases, which gets the plain ending.
  return text + ".";
}

void ReturnGreeting::Start() {
  // An absence of exactly shortestAway seconds still earns the greeting.
  done_ = pet->awaySeconds < shortestAway;
  if (done_) return;
  const GameLogic& hub = *gameLogic;
  const float happyness = hub.orange + hub.blue + hub.green;
  line->GetComponent<wp::TextLabel>()->text =
      Greeting(pet->awaySeconds, MascotMood::MoodFor(happyness, mood->soSoBelow, mood->sadBelow));
}

void ReturnGreeting::Update() {
  if (done_) return;
  bool covered = false;
  for (const wp::ObjectRef& panel : coveredBy) covered = covered || panel->activeSelf();
  const bool home = gameLogic->gameState == ScreenState::kHome;
  const bool show = home && !covered;
  line->SetActive(show);
  // Leaving home ends the greeting only once it has been seen; a launch on another screen, or
  // behind a panel, keeps it waiting.
  if (seen_ && !home) {
    done_ = true;
    return;
  }
  if (!show) return;
  seen_ = true;
  // Covered frames return above, so only time on view counts towards showSeconds.
  shownFor_ += runtime().deltaTime();
  if (shownFor_ >= showSeconds) {
    line->SetActive(false);
    done_ = true;
  }
}

}  // namespace game
