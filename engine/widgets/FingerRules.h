#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/HostEvent.h"
#include "engine/core/Input.h"
#include "engine/core/Ref.h"
#include "engine/widgets/Button.h"

namespace wp {

class Runtime;

/// How a phone reads a finger, for every host: raw touches in (RawTouch, from the window, the
/// page, `sim --touch phone`), the game's first touch out (Input), one change a frame step.
///
/// The first finger down is the game's touch; others are ignored until it lifts. Every change
/// is seen by one frame step of its own, in order, so a click quicker than a frame still begins
/// in one frame and ends in the next; moves that wait for the same step are one move; a finger
/// held still is stationary, and how long it has been held within the slop is
/// Input::holdSeconds.
///
/// A touch that begins on a live button holds it (drawn pressed); one that begins on no button
/// taps the world object under it or within a fingertip's reach of its outline (TapPicker).
///
/// A touch is a swipe when it ends past kSlop from where it began and its sideways distance is
/// at least twice its vertical one, wherever it began, unless its tap hit something in the
/// world: a swipe reaches the game as it went, so it pages, and presses nothing. Any other touch
/// reaches the game ending where it began, so it never pages, and presses the button it began
/// on when it ends on that button.
class FingerRules {
 public:
  /// How far a tap may drift, in logical pixels: about 8 dp of a phone, the same at any
  /// window size since positions are on the logical screen.
  static constexpr float kSlop = 24;
  /// How far a key's swipe travels, in logical pixels.
  static constexpr float kKeySwipe = 400;

  explicit FingerRules(Runtime& runtime);

  /// Takes a finger's change.
  void Take(const RawTouch& touch);
  /// A sideways swipe across the middle of the screen, as the arrow keys page: `leftward` when
  /// the finger would move to the left. It presses and taps nothing.
  void QueueSwipe(bool leftward);
  /// Before a frame step of `dt` seconds: presses, holds and taps the next change, and sets the
  /// runtime's touches for that step.
  void BeginFrame(double dt);
  /// After the frame step: the touches were seen.
  void EndFrame();

 private:
  struct Change {
    Touch touch;
    bool fromPlayer = true;  ///< false for a key's swipe
  };

  void Queue(const Change& change);
  /// The change as the game sees it, its button pressed or let go.
  [[nodiscard]] Touch Deliver(const Change& change);
  void Begin(Vec2 position);
  /// The end as the game sees it: where it went for a swipe, else where it began.
  [[nodiscard]] Vec2 End(Vec2 position);

  Runtime* runtime_;
  std::optional<std::int64_t> finger_;  ///< the finger the game's touch follows
  /// Changes waiting for their frame steps, from pendingHead_ on; room kept, so a finger's
  /// moves allocate nothing.
  std::vector<Change> pending_;
  std::size_t pendingHead_ = 0;
  std::optional<Touch> down_;  ///< the game's touch as last delivered, while it is down
  // Of the touch being delivered:
  Vec2 began_{0, 0};
  bool tappedWorld_ = false;  ///< its tap hit an object in the world
  bool strayed_ = false;      ///< it went past the slop
  double held_ = 0;           ///< seconds down without straying
  Ref<Button> button_;        ///< the button it holds
};

}  // namespace wp
