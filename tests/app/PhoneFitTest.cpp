#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "app/ScreenTour.h"
#include "engine/platform/sdl/FrameDrawer.h"
#include "engine/platform/sdl/TextCache.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextLabel.h"
#include "engine/widgets/UiLayout.h"

// The main scene on a phone. A phone 360 CSS px wide shows the 1080 × 1920 screen at three
// logical pixels to a CSS pixel: a finger needs 44 CSS px each way, and text under 12 CSS px is
// too small to read.
namespace wp::app {
namespace {

constexpr float kSmallestControl = 132;
constexpr float kSmallestText = 36;

/// Every screen and popup a player meets: each stop on the way of each of the tour's screens
/// (the welcome, the tutorials, the AR screen before its camera starts), the explore screen
/// before the companion has come, and the companion's speech.
std::vector<ScreenTour::Screen> EveryStop() {
  std::vector<ScreenTour::Screen> stops;
  std::set<std::pair<std::vector<std::string>, bool>> seen;
  const auto add = [&](const ScreenTour::Screen& stop) {
    if (seen.emplace(stop.presses, stop.companion).second) stops.push_back(stop);
  };
  for (const ScreenTour::Screen& screen : ScreenTour::Screens()) {
    for (std::size_t n = 0; n <= screen.presses.size(); ++n) {
      ScreenTour::Screen stop = screen;
      stop.presses.resize(n);
      stop.name = screen.name + " after " + std::to_string(n) + " presses";
      add(stop);
    }
  }
  ScreenTour::Screen waiting = ScreenTour::Find("explore");
  waiting.name = "explore before the companion came";
  waiting.companion = false;
  add(waiting);
  ScreenTour::Screen speech = ScreenTour::Find("explore");
  speech.name = "the companion's speech";
  speech.presses.emplace_back("UI/ExploreScreen/TalkPrompt");
  add(speech);
  return stops;
}

/// Calls `visit(name, node)` for every element a player sees on every stop.
template <class Visit>
void ForEachSeen(Visit&& visit) {
  for (const ScreenTour::Screen& stop : EveryStop()) {
    const auto session = ScreenTour::Visit(stop);
    UiLayout::ForEachLive(session->runtime().scene(), [&](const UiNode& node) {
      if (node.opacity > 0) visit(stop.name, node);
    });
  }
}

TEST(PhoneFit, EveryControlTakesAFingerAndEveryTextCanBeRead) {
  int controls = 0;
  ForEachSeen([&](const std::string& stop, const UiNode& node) {
    const Button* button = node.object->GetComponent<Button>().TryGetT();
    if (button != nullptr && button->interactable) {
      ++controls;
      EXPECT_GE(node.rect.size.x, kSmallestControl) << stop << ": " << node.object->Path();
      EXPECT_GE(node.rect.size.y, kSmallestControl) << stop << ": " << node.object->Path();
    }
    if (const TextLabel* label = node.object->GetComponent<TextLabel>().TryGetT()) {
      EXPECT_GE(static_cast<float>(label->fontSize) * node.rect.scale.y, kSmallestText)
          << stop << ": " << node.object->Path() << " \"" << label->text << '"';
    }
  });
  EXPECT_GT(controls, 0);
}

TEST(PhoneFit, EveryTextFitsItsBox) {
  // Text made at the logical screen's own size, as the drawing makes it at 1080 × 1920.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(surface, nullptr);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(renderer, nullptr);
  {
    sdl::TextCache texts(renderer, sdl::FrameDrawer::kDefaultFont);
    ForEachSeen([&](const std::string& stop, const UiNode& node) {
      const TextLabel* label = node.object->GetComponent<TextLabel>().TryGetT();
      if (label == nullptr || label->text.empty()) return;
      const int pixels =
          static_cast<int>(std::lround(static_cast<float>(label->fontSize) * node.rect.scale.y));
      const int wrap = label->wrap ? static_cast<int>(node.rect.size.x) : 0;
      const sdl::TextCache::Text* text =
          texts.Get(label->text, pixels, wrap, sdl::TextCache::Align::kLeft);
      ASSERT_NE(text, nullptr) << SDL_GetError();
      const std::string what = stop + ": " + node.object->Path() + " \"" + label->text + '"';
      EXPECT_LE(static_cast<float>(text->width), node.rect.size.x + 1) << what;
      EXPECT_LE(static_cast<float>(text->height), node.rect.size.y + 1) << what;
    });
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace wp::app
