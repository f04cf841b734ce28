#include "engine/platform/sdl/TouchInput.h"

#include "engine/core/Runtime.h"
#include "engine/platform/sdl/GameWindow.h"
#include "engine/widgets/TapPicker.h"
#include "engine/widgets/UiLayout.h"
#include "engine/widgets/UiPicker.h"

namespace wp::sdl {

namespace {

/// How far a key's swipe travels, in logical pixels.
constexpr float kKeySwipe = 400;

}  // namespace

void TouchInput::Handle(const SDL_Event& event) {
  if (event.type != SDL_FINGERDOWN && event.type != SDL_FINGERMOTION &&
      event.type != SDL_FINGERUP) {
    return;
  }
  const SDL_TouchFingerEvent& f = event.tfinger;
  if (event.type == SDL_FINGERDOWN && !finger_) finger_ = f.fingerId;
  if (!finger_ || *finger_ != f.fingerId) return;  // only the first finger is the game's touch

  Touch touch;
  touch.position = window_->ToLogical(f.x, f.y);
  if (event.type == SDL_FINGERDOWN) {
    touch.phase = TouchPhase::kBegan;
  } else if (event.type == SDL_FINGERMOTION) {
    touch.phase = TouchPhase::kMoved;
    // Moves that wait for the same frame step are one move to the last place.
    if (!pending_.empty() && pending_.back().touch.phase == TouchPhase::kMoved) {
      pending_.back().touch = touch;
      return;
    }
  } else {
    touch.phase = TouchPhase::kEnded;
    finger_.reset();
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
