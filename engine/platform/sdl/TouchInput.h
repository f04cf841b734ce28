#pragma once

#include <cstdint>
#include <deque>
#include <limits>
#include <optional>

#include <SDL.h>

#include "engine/core/Input.h"
#include "engine/core/Ref.h"
#include "engine/widgets/Button.h"

namespace wp {
class Runtime;
}

namespace wp::sdl {

/// The first finger, or the mouse with its left button down, as the game's first touch.
/// Every change is seen by one frame step of its own, in order, so a click quicker than a frame
/// still begins in one frame and ends in the next; a finger held still is stationary.
///
/// A touch that begins on a live button holds it (drawn pressed) and presses it when it ends on
/// that same button; the touch still reaches the game, so it can be a swipe too. A touch that
/// begins on no button taps the world object under it (TapPicker).
///
/// Fingers drift: a touch that ends within kSlop of where it began ends where it began, so it
/// is a tap and no swipe, and presses the button it began on.
class TouchInput {
 public:
  /// How far a tap may drift, in logical pixels: about 8 dp of a phone, the same at any
  /// window size since positions are on the logical screen.
  static constexpr float kSlop = 24;

  explicit TouchInput(Runtime& runtime) : runtime_(&runtime) {}

  /// Takes a finger event; other events are not its business.
  void Handle(const SDL_Event& event);
  /// A sideways swipe across the middle of the screen, as the arrow keys page: `leftward` when
  /// the finger would move to the left.
  void QueueSwipe(bool leftward);
  /// Before a frame step: presses, holds and taps the next change, and sets the runtime's
  /// touches for that step.
  void BeginFrame();
  /// After the frame step: the touches were seen.
  void EndFrame();

 private:
  struct Change {
    Touch touch;
    bool fromPlayer = true;  ///< false for a key's swipe, which presses no button
  };

  /// The mouse among the fingers.
  static constexpr std::int64_t kMouse = std::numeric_limits<std::int64_t>::min();

  void Track(std::int64_t source, TouchPhase phase, Vec2 position);
  void Deliver(const Change& change);

  Runtime* runtime_;
  std::optional<std::int64_t> source_;  ///< the finger (or the mouse) the touch follows
  Vec2 began_{0, 0};                    ///< where the touch that source_ follows began
  std::deque<Change> pending_;
  std::optional<Touch> down_;
  Ref<Button> held_;
};

}  // namespace wp::sdl
