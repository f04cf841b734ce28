#pragma once

#include <SDL.h>

#include <deque>
#include <vector>

#include "engine/core/Input.h"

namespace wp {

/// SDL's finger events (the mouse too, with SDL_HINT_MOUSE_TOUCH_EVENTS) as the game's touches
/// of one frame, in pixels of `screenSize`. A finger changes phase at most once a frame, so a
/// tap quicker than a frame still shows its began and its ended.
class FingerTouches {
 public:
  explicit FingerTouches(Vec2 screenSize) : screenSize_(screenSize) {}

  /// Queues a finger event; others are ignored.
  void Add(const SDL_Event& event);
  /// The touches of the frame to come, taking queued events until a finger would change twice.
  [[nodiscard]] std::vector<Touch> NextFrame();

 private:
  struct Finger {
    int id = 0;
    TouchPhase phase = TouchPhase::kBegan;
    Vec2 position{0, 0};
  };

  Vec2 screenSize_;
  std::deque<SDL_TouchFingerEvent> queued_;
  /// Fingers down, by SDL's id, in the order they came down.
  std::vector<std::pair<SDL_FingerID, Finger>> fingers_;
  int nextId_ = 0;
};

}  // namespace wp
