/*
 * Builds SDL events by hand and checks what SdlEvents::Translate makes of them, with no window or
 * event queue. One test covers pointers, whose positions end up on the logical screen, and the
 * other covers keys, app lifecycle and window events. An empty result means that the event is
 * dropped, so the tests assert that there is one before reading a touch or a kind from it.
 */
#include "engine/platform/sdl/SdlEvents.h"

#include <gtest/gtest.h>

namespace wp::sdl {
namespace {

// SDL_Event is a union whose members all begin with the type, so only the member that fits is
// filled and the type is given again. The button's state stays 0 even for a press: the type alone
// tells down from up.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion = {type, 0, 1, which, SDL_BUTTON_LMASK, x, y, 0, 0};
  } else {
    e.button = {type, 0, 1, which, SDL_BUTTON_LEFT, 0, 1, 0, x, y};
  }
  return e;
}

SDL_Event Finger(Uint32 type, float x, float y, SDL_TouchID touch = 1) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = touch;
  e.tfinger.fingerId = 7;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

TEST(SdlEvents, TheMouseAndFingersAreTouchesOnTheLogicalScreenAndCopiesAreDropped) {
  const auto down = SdlEvents::Translate(Mouse(SDL_MOUSEBUTTONDOWN, 540, 1820));
  ASSERT_TRUE(down);
  EXPECT_EQ(down->kind, HostEvent::Kind::kTouch);
  EXPECT_EQ(down->touch.finger, SdlEvents::kMouse);
  EXPECT_EQ(down->touch.phase, TouchPhase::kBegan);
  EXPECT_EQ(down->touch.position, Vec2(540, 1820));

  // A finger comes as a part of the screen, letterbox bars left out.
  const auto finger = SdlEvents::Translate(Finger(SDL_FINGERMOTION, 0.5F, 0.25F));
  // The logical screen is 1080 by 1920, so 0.5 of the width is 540 and 0.25 of the height is 480.
  ASSERT_TRUE(finger);
  EXPECT_EQ(finger->touch.finger, 7);
  EXPECT_EQ(finger->touch.phase, TouchPhase::kMoved);
  EXPECT_EQ(finger->touch.position, Vec2(540, 480));

  // SDL can make mouse events out of touches and touches out of mouse events, marked by these ids.
  // If both were let through, one press would count twice.
  EXPECT_FALSE(SdlEvents::Translate(Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID)));
  EXPECT_FALSE(SdlEvents::Translate(Finger(SDL_FINGERDOWN, 0.5F, 0.5F, SDL_MOUSE_TOUCHID)));
  SDL_Event hover = Mouse(SDL_MOUSEMOTION, 5, 5);
  hover.motion.state = 0;
  EXPECT_FALSE(SdlEvents::Translate(hover));  // a mouse moved with no button down touches nothing
}

TEST(SdlEvents, KeysAndTheLifecycleAreTheEnginesOwn) {
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_AC_BACK;
  EXPECT_EQ(SdlEvents::Translate(key)->key, HostKey::kBack);
  key.key.repeat = 1;
  EXPECT_FALSE(SdlEvents::Translate(key));  // a held key repeats nothing
  // The same event is used on, so the repeat is cleared first; otherwise Q would be dropped as a
  // repeat and not for lacking Ctrl.
  key.key.repeat = 0;
  key.key.keysym.sym = SDLK_q;
  EXPECT_FALSE(SdlEvents::Translate(key));
  key.key.keysym.mod = KMOD_LCTRL;
  EXPECT_EQ(SdlEvents::Translate(key)->key, HostKey::kQuit);

  struct Case {
    Uint32 type;
    Uint8 window;
    HostEvent::Kind kind;
  };
  const Case cases[] = {
      {SDL_APP_WILLENTERBACKGROUND, 0, HostEvent::Kind::kPause},
      {SDL_APP_DIDENTERFOREGROUND, 0, HostEvent::Kind::kResume},
      {SDL_APP_LOWMEMORY, 0, HostEvent::Kind::kLowMemory},
      {SDL_APP_TERMINATING, 0, HostEvent::Kind::kQuit},
      {SDL_QUIT, 0, HostEvent::Kind::kQuit},
      {SDL_RENDER_TARGETS_RESET, 0, HostEvent::Kind::kRedraw},
      {SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED, HostEvent::Kind::kPause},
      {SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED, HostEvent::Kind::kResume},
      {SDL_WINDOWEVENT, SDL_WINDOWEVENT_EXPOSED, HostEvent::Kind::kRedraw},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    SDL_Event e{};
    e.type = c.type;
    // For types other than SDL_WINDOWEVENT this writes 0 into a union that is already zeroed, so
    // it changes nothing.
    e.window.event = c.window;
    const auto translated = SdlEvents::Translate(e);
    ASSERT_TRUE(translated);
    EXPECT_EQ(translated->kind, c.kind);
  }
}

}  // namespace
}  // namespace wp::sdl
