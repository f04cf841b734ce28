#include "engine/platform/sdl/TouchInput.h"

#include <glm/geometric.hpp>

#include "engine/core/Runtime.h"
#include "engine/widgets/TapPicker.h"
#include "engine/widgets/UiLayout.h"
#include "engine/widgets/UiPicker.h"

namespace wp::sdl {

namespace {

/// How far a key's swipe travels, in logical pixels.
constexpr float kKeySwipe = 400;

/// With a logical size set, SDL's renderer has already brought mouse events onto the logical
/// screen, and finger events to 0..1 of it, letterbox bars left out.
Vec2 FingerOnScreen(const SDL_TouchFingerEvent& f) {
  return {f.x * UiLayout::kScreenSize.x, f.y * UiLayout::kScreenSize.y};
}

}  // namespace

void TouchInput::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // A touch screen's own presses come as fingers; SDL's copies of them as mouse are dropped.
      if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) return;
      Track(kMouse, event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::kBegan : TouchPhase::kEnded,
            Vec2(event.button.x, event.button.y));
      return;
    case SDL_MOUSEMOTION:
      if ((event.motion.state & SDL_BUTTON_LMASK) == 0 || event.motion.which == SDL_TOUCH_MOUSEID) {
        return;
      }
      Track(kMouse, TouchPhase::kMoved, Vec2(event.motion.x, event.motion.y));
      return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const SDL_TouchFingerEvent& f = event.tfinger;
      if (f.touchId == SDL_MOUSE_TOUCHID) return;  // the mouse, already taken as itself
      const TouchPhase phase = event.type == SDL_FINGERDOWN     ? TouchPhase::kBegan
                               : event.type == SDL_FINGERMOTION ? TouchPhase::kMoved
                                                                : TouchPhase::kEnded;
      Track(f.fingerId, phase, FingerOnScreen(f));
      return;
    }
    default:
      return;
  }
}

void TouchInput::Track(std::int64_t source, TouchPhase phase, Vec2 position) {
  if (phase == TouchPhase::kBegan && !source_) source_ = source;
  if (!source_ || *source_ != source) return;  // only the first finger is the game's touch

  if (phase == TouchPhase::kBegan) began_ = position;
  if (phase == TouchPhase::kEnded && glm::distance(position, began_) <= kSlop) position = began_;

  Touch touch;
  touch.position = position;
  touch.phase = phase;
  if (phase == TouchPhase::kMoved) {
    // Moves that wait for the same frame step are one move to the last place.
    if (!pending_.empty() && pending_.back().touch.phase == TouchPhase::kMoved) {
      pending_.back().touch = touch;
      return;
    }
  } else if (phase == TouchPhase::kEnded) {
    source_.reset();
  }
  pending_.push_back({touch, true});
}

void TouchInput::QueueSwipe(bool leftward) {
  const Vec2 middle = UiLayout::kScreenSize * 0.5F;
  const Vec2 side{kKeySwipe / 2, 0};
  pending_.push_back({{TouchPhase::kBegan, leftward ? middle + side : middle - side, 0}, false});
  pending_.push_back({{TouchPhase::kEnded, leftward ? middle - side : middle + side, 0}, false});
}

void TouchInput::BeginFrame() {
  if (pending_.empty()) {
    if (down_) {
      down_->phase = TouchPhase::kStationary;
      runtime_->input().SetTouches({*down_});
    }
    return;
  }
  const Change change = pending_.front();
  pending_.pop_front();
  Deliver(change);
  runtime_->input().SetTouches({change.touch});
}

void TouchInput::EndFrame() {
  runtime_->input().SetTouches({});
}

void TouchInput::Deliver(const Change& change) {
  const Touch& touch = change.touch;
  const bool ends = touch.phase == TouchPhase::kEnded || touch.phase == TouchPhase::kCancelled;
  down_ = ends ? std::nullopt : std::optional<Touch>(touch);
  if (!change.fromPlayer) return;

  if (touch.phase == TouchPhase::kBegan) {
    held_ = UiPicker::ButtonAt(*runtime_, touch.position);
    if (Button* button = held_.TryGetT()) {
      button->held = true;
    } else {
      TapPicker(*runtime_, UiLayout::kScreenSize).Tap(touch.position);
    }
    return;
  }
  if (!ends) return;
  Button* button = held_.TryGetT();
  held_ = {};
  if (button == nullptr) return;
  button->held = false;
  if (touch.phase == TouchPhase::kEnded &&
      UiPicker::ButtonAt(*runtime_, touch.position).TryGetT() == button) {
    button->Press();
  }
}

}  // namespace wp::sdl
