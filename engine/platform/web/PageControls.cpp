#include "engine/platform/web/PageControls.h"

#include <emscripten.h>

#include <sstream>
#include <string>
#include <utility>

// In PageControls.js, linked as a --js-library.
extern "C" {
void wp_controls_show(const char* lines);
}

namespace {

struct Pressed {
  std::function<void(wp::Id)> press;
  const std::vector<wp::ScreenControl>* shown = nullptr;
};

Pressed& Current() {
  static Pressed pressed;
  return pressed;
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void wp_controls_pressed(int index) {
  const Pressed& current = Current();
  if (current.shown == nullptr || index < 0 ||
      static_cast<std::size_t>(index) >= current.shown->size()) {
    return;  // a button of a screen already gone
  }
  current.press((*current.shown)[static_cast<std::size_t>(index)].object);
}

namespace wp {

PageControls::PageControls(std::function<void(Id)> press) {
  Current() = {std::move(press), &shown_};
}

PageControls::~PageControls() {
  Current() = {};
}

void PageControls::Show(std::vector<ScreenControl> controls, Vec2 screen) {
  if (controls == shown_ && screen == screen_) return;
  shown_ = std::move(controls);
  screen_ = screen;
  const Vec2 percent = 100.0F / screen;
  // One line a control: its object (which keeps a focused button focused), its rect in
  // hundredths of the screen, its label on one line.
  std::ostringstream lines;
  for (const ScreenControl& c : shown_) {
    std::string label = c.label;
    for (char& ch : label) {
      if (ch == '\n' || ch == '\r') ch = ' ';
    }
    const Vec2 min = c.rect.min() * percent;
    const Vec2 size = c.rect.size * percent;
    lines << c.object.index << ':' << c.object.generation << ' ' << min.x << ' ' << min.y << ' '
          << size.x << ' ' << size.y << ' ' << label << '\n';
  }
  wp_controls_show(lines.str().c_str());
}

}  // namespace wp
