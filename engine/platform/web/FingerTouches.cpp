/*
 * Turns a queue of SDL finger events into one list of touches per frame. Add() only stores events;
 * NextFrame() drops ended fingers, marks the rest stationary and then applies events in order.
 * Events it leaves queued wait for the next call, so it is to be called once a frame.
 */
#include "engine/platform/web/FingerTouches.h"

#include <algorithm>
#include <set>

namespace wp {

void FingerTouches::Add(const SDL_Event& event) {
  if (event.type == SDL_FINGERDOWN || event.type == SDL_FINGERMOTION ||
      event.type == SDL_FINGERUP) {
    queued_.push_back(event.tfinger);
  }
}

std::vector<Touch> FingerTouches::NextFrame() {
  // The fingers that ended last frame are gone; the rest stand still unless an event moves them.
  fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(),
                                [](const auto& f) {
                                  return f.second.phase == TouchPhase::kEnded ||
                                         f.second.phase == TouchPhase::kCancelled;
                                }),
                 fingers_.end());
  for (auto& f : fingers_) f.second.phase = TouchPhase::kStationary;

  std::set<SDL_FingerID> changed;
  while (!queued_.empty()) {
    const SDL_TouchFingerEvent event = queued_.front();
    // Stops here instead of skipping, which keeps the order across fingers: a down and up queued
    // together give began now and ended on the next call.
    if (changed.count(event.fingerId) != 0) break;
    queued_.pop_front();
    // SDL reports positions as fractions, so x = 0.5 on a 1080 wide screen is 540.
    const Vec2 position{event.x * screenSize_.x, event.y * screenSize_.y};
    auto found = std::find_if(fingers_.begin(), fingers_.end(),
                              [&](const auto& f) { return f.first == event.fingerId; });
    if (event.type == SDL_FINGERDOWN) {
      if (found != fingers_.end()) continue;
      // Every new touch takes the next id, even when SDL uses a finger id again.
      fingers_.push_back({event.fingerId, Finger{nextId_++, TouchPhase::kBegan, position}});
    } else if (found == fingers_.end()) {
      continue;  // a finger that came down before the game was listening
    } else {
      const bool up = event.type == SDL_FINGERUP;
      found->second.phase = up ? TouchPhase::kEnded : TouchPhase::kMoved;
      found->second.position = position;
    }
    changed.insert(event.fingerId);
  }

  std::vector<Touch> touches;
  touches.reserve(fingers_.size());
  for (const auto& f : fingers_)
    touches.push_back({f.second.phase, f.second.position, f.second.id});
  return touches;
}

}  // namespace wp
