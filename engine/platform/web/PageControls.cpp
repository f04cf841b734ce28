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

void PageControls::Show(std::vector<ScreenControl> controls) {
  if (controls == shown_) return;
  shown_ = std::move(controls);
  // One line a control: its object (which keeps a focused button focused), its rect on the
  // 1080 × 1920 screen, its label on one line.
  std::ostringstream lines;
  for (const ScreenControl& c : shown_) {
    std::string label = c.label;
    for (char& ch : label) {
      if (ch == '\n' || ch == '\r') ch = ' ';
    }
    const Vec2 min = c.rect.min();
    lines << c.object.index << ':' << c.object.generation << ' ' << min.x << ' ' << min.y << ' '
          << c.rect.size.x << ' ' << c.rect.size.y << ' ' << label << '\n';
  }
  wp_controls_show(lines.str().c_str());
}

}  // namespace wp
