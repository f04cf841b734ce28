/*
 * Queues finger changes as they arrive and hands them to the game's Input one per frame step. Take
 * and QueueSwipe fill the queue; BeginFrame delivers its oldest change, or repeats the touch that
 * is down as stationary, and EndFrame clears the Input again. Buttons are held and pressed, and
 * the world tapped, at delivery, not on arrival.
 */
#include "engine/widgets/FingerRules.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Runtime.h"
#include "engine/widgets/TapPicker.h"
#include "engine/widgets/UiLayout.h"
#include "engine/widgets/UiPicker.h"

namespace wp {

namespace {

/// Room for the changes of a few frames of a fast hand.
constexpr std::size_t kPendingReserved = 64;

bool Ends(TouchPhase phase) {
  return phase == TouchPhase::kEnded || phase == TouchPhase::kCancelled;
}

}  // namespace

FingerRules::FingerRules(Runtime& runtime) : runtime_(&runtime) {
  pending_.reserve(kPendingReserved);
}

void FingerRules::Take(const RawTouch& raw) {
  // Only a beginning adopts a finger, so one already down when the first lifts stays ignored until
  // it touches anew.
  if (raw.phase == TouchPhase::kBegan && !finger_) finger_ = raw.finger;
  if (!finger_ || *finger_ != raw.finger) return;    // only the first finger is the game's touch
  if (raw.phase == TouchPhase::kStationary) return;  // a finger held still is seen as such anyway
  // Freed on arrival, so another finger can begin while this end still waits in the queue.
  if (Ends(raw.phase)) finger_.reset();
  Queue({{raw.phase, raw.position, 0}, true});
}

void FingerRules::QueueSwipe(bool leftward) {
  const Vec2 middle = UiLayout::kScreenSize * 0.5F;
  const Vec2 side{kKeySwipe / 2, 0};
  Queue({{TouchPhase::kBegan, leftward ? middle + side : middle - side, 0}, false});
  Queue({{TouchPhase::kEnded, leftward ? middle - side : middle + side, 0}, false});
}

void FingerRules::Queue(const Change& change) {
  // Moves that wait for the same frame step are one move to the last place.
  if (change.touch.phase == TouchPhase::kMoved && !pending_.empty() &&
      pending_.back().touch.phase == TouchPhase::kMoved) {
    // The queue is emptied as soon as its last change is delivered, so back() is still waiting
    // here and may be overwritten.
    pending_.back() = change;
    return;
  }
  pending_.push_back(change);
}

void FingerRules::BeginFrame(double dt) {
  Input& input = runtime_->input();
  if (!pending_.empty()) {
    const Touch touch = Deliver(pending_[pendingHead_++]);
    if (pendingHead_ == pending_.size()) {
      pending_.clear();
      pendingHead_ = 0;
    }
    down_ = Ends(touch.phase) ? std::nullopt : std::optional<Touch>(touch);
    input.SetTouch(touch);
  } else if (down_) {
    down_->phase = TouchPhase::kStationary;
    input.SetTouch(*down_);
  } else {
    return;
  }
  const bool holding = down_ && !strayed_;
  // The step that delivers the beginning adds no time. Once strayed, the touch reports 0 until the
  // next Begin, even if the finger comes back.
  if (holding && down_->phase != TouchPhase::kBegan) held_ += dt;
  input.SetHoldSeconds(holding ? held_ : 0);
}

void FingerRules::EndFrame() {
  runtime_->input().SetTouches({});
  runtime_->input().SetHoldSeconds(0);
}

Touch FingerRules::Deliver(const Change& change) {
  Touch touch = change.touch;
  if (!change.fromPlayer) {
    strayed_ = true;  // a key's swipe holds nothing
    return touch;
  }
  switch (touch.phase) {
    case TouchPhase::kBegan:
      Begin(touch.position);
      break;
    case TouchPhase::kMoved:
    case TouchPhase::kStationary:
      if (glm::distance(touch.position, began_) > kSlop) strayed_ = true;
      break;
    case TouchPhase::kEnded:
      touch.position = End(touch.position);
      break;
    case TouchPhase::kCancelled:
      if (Button* button = button_.TryGetT()) button->held = false;
      button_ = {};
      break;
  }
  return touch;
}

void FingerRules::Begin(Vec2 position) {
  began_ = position;
  strayed_ = false;
  held_ = 0;
  tappedWorld_ = false;
  button_ = UiPicker::ButtonAt(*runtime_, position);
  if (Button* button = button_.TryGetT()) {
    button->held = true;
  } else {
    tappedWorld_ = TapPicker(*runtime_, UiLayout::kScreenSize).Tap(position).IsValid();
  }
}

Vec2 FingerRules::End(Vec2 position) {
  const Vec2 drag = position - began_;
  const bool pastSlop = glm::length(drag) > kSlop;
  // A drag of (60, 25) is a swipe, since 60 is at least 50; (60, 40) is not, since 60 is less than
  // 80. Only the end point counts here, so a finger that strayed and returned can still press.
  const bool swipe = pastSlop && std::abs(drag.x) >= 2 * std::abs(drag.y) && !tappedWorld_;
  Button* button = button_.TryGetT();
  // The handle and the held look are cleared before Press, so the click's code finds the button
  // already let go.
  button_ = {};
  if (button != nullptr) {
    button->held = false;
    // Within the slop the finger ends where it began, on its button.
    const Vec2 lifted = pastSlop ? position : began_;
    if (!swipe && UiPicker::ButtonAt(*runtime_, lifted).TryGetT() == button) button->Press();
  }
  return swipe ? position : began_;
}

}  // namespace wp
