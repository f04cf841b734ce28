// Every label on every screen of the main scene, as drawn, stands out from what is behind it:
// 4.5:1 at least (3:1 for large text), the contrast a player needs to read it in sunlight.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Assets/Scripts/GameLogic.h"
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

/// The luminance of what a label's text stands on: among the pixels of the box its glyphs take
/// (those drawn in its colour), the median of the others. None when no pixel shows the text
/// apart from its ground, which is as faint as text gets; a label drawn translucent is never
/// in its own colour, and so fails too: what a label says is drawn opaque.
std::optional<double> Behind(const sdl::OffscreenFrame& frame, const ScreenRect& rect,
                             const Color& text) {
  const auto near = [&](SDL_Color c) {
    return std::abs(c.r - text.r * 255) < 24 && std::abs(c.g - text.g * 255) < 24 &&
           std::abs(c.b - text.b * 255) < 24;
  };
  const int x0 = std::max(0, static_cast<int>(rect.min().x));
  const int x1 = std::min(1080, static_cast<int>(rect.max().x));
  const int y0 = std::max(0, static_cast<int>(rect.min().y));
  const int y1 = std::min(1920, static_cast<int>(rect.max().y));
  int left = x1;
  int right = x0;
  int top = y1;
  int bottom = y0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      if (!near(frame.PixelAt(x, y))) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
      top = std::min(top, y);
      bottom = std::max(bottom, y + 1);
    }
  }
  std::vector<double> ground;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const SDL_Color c = frame.PixelAt(x, y);
      if (!near(c)) ground.push_back(Luminance(c.r / 255.0, c.g / 255.0, c.b / 255.0));
    }
  }
  if (ground.empty()) return std::nullopt;
  std::nth_element(ground.begin(), ground.begin() + static_cast<std::ptrdiff_t>(ground.size() / 2),
                   ground.end());
  return ground[ground.size() / 2];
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
  // Each screen as the tour leaves it (the stats part drained), and home with them full: a
  // stat's figure on its fill, not on the track.
  std::vector<std::pair<ScreenTour::Screen, bool>> screens;
  for (const ScreenTour::Screen& screen : ScreenTour::Screens())
    screens.emplace_back(screen, false);
  screens.emplace_back(ScreenTour::Find("home"), true);
  for (const auto& [screen, full] : screens) {
    const std::unique_ptr<GameSession> session = ScreenTour::Visit(screen);
    if (full) {
      game::GameLogic& logic = *session->runtime().FindComponent<game::GameLogic>();
      logic.orange = logic.blue = logic.green = 100;
      session->runtime().Step(1.0 / 60);
    }
    sdl::OffscreenFrame frame(1080, 1920, AssetsRoot());
    frame.Draw(session->runtime());
    for (const UiNode& node : SeenLabels(session->runtime().scene())) {
      const TextLabel* label = node.object->GetComponent<TextLabel>().TryGetT();
      ++labels;
      const double own = Luminance(label->color.r, label->color.g, label->color.b);
      const std::optional<double> behind = Behind(frame, node.rect, label->color);
      const double ratio = behind ? Contrast(own, *behind) : 1;
      const double least = label->fontSize >= kLargeText ? 3 : 4.5;
      if (ratio < least) {
        faint << screen.name << (full ? " (full)" : "") << ": " << node.object->Path() << " \""
              << label->text.substr(0, 24) << "\" " << ratio << ":1\n";
      }
    }
  }
  EXPECT_GT(labels, 60);
  EXPECT_EQ(faint.str(), "");
}

}  // namespace
}  // namespace wp::app
