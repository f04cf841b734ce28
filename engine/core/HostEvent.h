#pragma once

#include <cstdint>

#include "engine/core/Input.h"
#include "engine/core/Math.h"

namespace wp {

/// A finger as the platform reports it, before any of the finger's rules (FingerRules): which
/// finger (the mouse is one too), what it did, and where on the logical 1080-wide screen.
struct RawTouch {
  std::int64_t finger = 0;
  TouchPhase phase = TouchPhase::kBegan;
  Vec2 position{0, 0};
};

/// What a key means in play, on every host that has keys (a phone's Back is one).
enum class HostKey {
  kPageLeft,    ///< a swipe to the left across the screen
  kPageRight,   ///< a swipe to the right
  kBack,        ///< Escape, a phone's or the browser's Back
  kScreenshot,  ///< F12
  kQuit,        ///< Ctrl+Q
};

/// One thing a host tells the game, in the engine's terms: each host turns its platform's
/// events into these, so nothing above the platform sees the platform's own.
struct HostEvent {
  enum class Kind {
    kTouch,
    kKey,
    kPause,      ///< to the background: save now, the process may be stopped right after
    kResume,     ///< back from the background
    kLowMemory,  ///< the platform is short of memory and may stop the game: save now
    kRedraw,     ///< the picture on the screen is gone (uncovered, resized, lost textures)
    kQuit,       ///< the player or the platform ends the game
  };
  Kind kind = Kind::kRedraw;
  RawTouch touch{};              ///< for kTouch
  HostKey key = HostKey::kBack;  ///< for kKey

  [[nodiscard]] static HostEvent Of(Kind kind) { return HostEvent{kind, {}, HostKey::kBack}; }
  [[nodiscard]] static HostEvent Of(RawTouch touch) {
    return {Kind::kTouch, touch, HostKey::kBack};
  }
  [[nodiscard]] static HostEvent Of(HostKey key) { return {Kind::kKey, {}, key}; }
};

}  // namespace wp
