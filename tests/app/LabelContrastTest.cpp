// Every label on every screen of the main scene, as drawn, stands out from what is behind it:
// 4.5:1 at least (3:1 for large text), the contrast a player needs to read it in sunlight.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/Paths.h"
#include "app/ScreenTour.h"
#include "engine/platform/sdl/OffscreenFrame.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/TextLabel.h"
#include "engine/widgets/UiLayout.h"

namespace wp::app {
namespace {

/// Text this tall on the 1080-wide screen is large: 24 CSS px on a phone 360 px wide.
constexpr int kLargeText = 72;

double Linear(double channel) {
  return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(double r, double g, double b) {
  return 0.2126 * Linear(r) + 0.7152 * Linear(g) + 0.0722 * Linear(b);
}

double Contrast(double a, double b) {
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

/// The colour most of a label's rect is drawn in: what its text stands on.
SDL_Color Behind(const sdl::OffscreenFrame& frame, const ScreenRect& rect) {
  std::map<std::tuple<int, int, int>, int> counts;
  const Vec2 min = rect.min();
  const Vec2 max = rect.max();
  for (int y = std::max(0, static_cast<int>(min.y)); y < std::min(1920, static_cast<int>(max.y));
       y += 2) {
    for (int x = std::max(0, static_cast<int>(min.x)); x < std::min(1080, static_cast<int>(max.x));
         x += 2) {
      const SDL_Color c = frame.PixelAt(x, y);
      ++counts[{c.r / 4, c.g / 4, c.b / 4}];  // the antialiased edges fall apart
    }
  }
  const auto most =
      std::max_element(counts.begin(), counts.end(),
                       [](const auto& a, const auto& b) { return a.second < b.second; });
  const auto [r, g, b] = most->first;
  return SDL_Color{static_cast<Uint8>(r * 4 + 2), static_cast<Uint8>(g * 4 + 2),
                   static_cast<Uint8>(b * 4 + 2), 255};
}

/// Whether `node` is `ancestor` or under it.
bool Within(const GameObject& node, const GameObject& ancestor) {
  for (const GameObject* at = &node; at != nullptr; at = at->parent().TryGet()) {
    if (at == &ancestor) return true;
  }
  return false;
}

/// The labels a player sees: live, shown whole, and not under a picture drawn after them (the
/// splash over the menu, a panel over the one it opened from).
std::vector<UiNode> SeenLabels(Scene& scene) {
  std::vector<UiNode> nodes;
  UiLayout::ForEachLive(scene, [&](const UiNode& node) { nodes.push_back(node); });
  std::vector<UiNode> seen;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const TextLabel* label = nodes[i].object->GetComponent<TextLabel>().TryGetT();
    if (label == nullptr || label->text.empty() || nodes[i].opacity < 1) continue;
    const bool covered = std::any_of(
        nodes.begin() + static_cast<std::ptrdiff_t>(i) + 1, nodes.end(), [&](const UiNode& above) {
          return above.object->GetComponent<Image>().IsValid() && above.opacity > 0 &&
                 !Within(*above.object, *nodes[i].object) &&
                 above.rect.Contains(nodes[i].rect.center);
        });
    if (!covered) seen.push_back(nodes[i]);
  }
  return seen;
}

TEST(LabelContrastTest, EveryLabelOnEveryScreenStandsOut) {
  std::ostringstream faint;
  int labels = 0;
  for (const ScreenTour::Screen& screen : ScreenTour::Screens()) {
    const std::unique_ptr<GameSession> session = ScreenTour::Visit(screen);
    sdl::OffscreenFrame frame(1080, 1920, AssetsRoot());
    frame.Draw(session->runtime());
    for (const UiNode& node : SeenLabels(session->runtime().scene())) {
      const TextLabel* label = node.object->GetComponent<TextLabel>().TryGetT();
      ++labels;
      const SDL_Color behind = Behind(frame, node.rect);
      const double ratio =
          Contrast(Luminance(label->color.r, label->color.g, label->color.b),
                   Luminance(behind.r / 255.0, behind.g / 255.0, behind.b / 255.0));
      const double least = label->fontSize >= kLargeText ? 3 : 4.5;
      if (ratio < least) {
        faint << screen.name << ": " << node.object->Path() << " \"" << label->text.substr(0, 24)
              << "\" " << ratio << ":1 on (" << int{behind.r} << ", " << int{behind.g} << ", "
              << int{behind.b} << ")\n";
      }
    }
  }
  EXPECT_GT(labels, 60);
  EXPECT_EQ(faint.str(), "");
}

}  // namespace
}  // namespace wp::app
