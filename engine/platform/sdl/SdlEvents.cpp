#include "engine/platform/sdl/SdlEvents.h"

#include "engine/widgets/UiLayout.h"

namespace wp::sdl {

namespace {

/// With a logical size set, SDL's renderer has already brought mouse events onto the logical
/// screen, and finger events to 0..1 of it, letterbox bars left out.
Vec2 FingerOnScreen(const SDL_TouchFingerEvent& f) {
  return {f.x * UiLayout::kScreenSize.x, f.y * UiLayout::kScreenSize.y};
}

std::optional<HostEvent> KeyEvent(const SDL_KeyboardEvent& key) {
  if (key.repeat != 0) return std::nullopt;
  const bool ctrl = (key.keysym.mod & KMOD_CTRL) != 0;
  switch (key.keysym.sym) {
    case SDLK_q:
      if (ctrl) return HostEvent::Of(HostKey::kQuit);
      return std::nullopt;
    case SDLK_LEFT:
      return HostEvent::Of(HostKey::kPageLeft);
    case SDLK_RIGHT:
      return HostEvent::Of(HostKey::kPageRight);
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:  // a phone's Back button, and the browser's Back (BrowserBack)
      return HostEvent::Of(HostKey::kBack);
    case SDLK_F12:
      return HostEvent::Of(HostKey::kScreenshot);
    default:
      return std::nullopt;
  }
}

std::optional<HostEvent> WindowEvent(const SDL_WindowEvent& window) {
  switch (window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      return HostEvent::Of(HostEvent::Kind::kPause);
    case SDL_WINDOWEVENT_RESTORED:
      // Restored from minimised it comes back; from maximised it was never away, and the
      // picture no longer fits either way: resuming a running game only redraws.
      return HostEvent::Of(HostEvent::Kind::kResume);
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      return HostEvent::Of(HostEvent::Kind::kRedraw);
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<HostEvent> SdlEvents::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // A touch screen's own presses come as fingers; SDL's copies of them as mouse are dropped.
      if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) {
        return std::nullopt;
      }
      return HostEvent::Of(RawTouch{
          kMouse, event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::kBegan : TouchPhase::kEnded,
          Vec2(event.button.x, event.button.y)});
    case SDL_MOUSEMOTION:
      if ((event.motion.state & SDL_BUTTON_LMASK) == 0 || event.motion.which == SDL_TOUCH_MOUSEID) {
        return std::nullopt;
      }
      return HostEvent::Of(
          RawTouch{kMouse, TouchPhase::kMoved, Vec2(event.motion.x, event.motion.y)});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const SDL_TouchFingerEvent& f = event.tfinger;
      if (f.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;  // the mouse, taken as itself
      const TouchPhase phase = event.type == SDL_FINGERDOWN     ? TouchPhase::kBegan
                               : event.type == SDL_FINGERMOTION ? TouchPhase::kMoved
                                                                : TouchPhase::kEnded;
      return HostEvent::Of(RawTouch{f.fingerId, phase, FingerOnScreen(f)});
    }
    case SDL_KEYDOWN:
      return KeyEvent(event.key);
    case SDL_WINDOWEVENT:
      return WindowEvent(event.window);
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      return HostEvent::Of(HostEvent::Kind::kRedraw);
    case SDL_APP_WILLENTERBACKGROUND:
      return HostEvent::Of(HostEvent::Kind::kPause);
    case SDL_APP_DIDENTERFOREGROUND:
      return HostEvent::Of(HostEvent::Kind::kResume);
    case SDL_APP_LOWMEMORY:
      return HostEvent::Of(HostEvent::Kind::kLowMemory);
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      return HostEvent::Of(HostEvent::Kind::kQuit);
    default:
      return std::nullopt;
  }
}

bool SdlEvents::Poll(HostEvent& event) {
  SDL_Event sdl;
  while (SDL_PollEvent(&sdl) != 0) {
    if (const std::optional<HostEvent> translated = Translate(sdl)) {
      event = *translated;
      return true;
    }
  }
  return false;
}

}  // namespace wp::sdl
