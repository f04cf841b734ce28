// A drawn widget that only this file knows: its class, its look and its registration are all
// here, and the drawing, the scene loader and the start-up check of the pictures take it in.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Runtime.h"
#include "engine/platform/sdl/AssetCheck.h"
#include "engine/platform/sdl/OffscreenFrame.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/SceneLoader.h"
#include "engine/widgets/UiLayout.h"
#include "engine/widgets/WidgetClasses.h"
#include "engine/widgets/WidgetLook.h"
#include "tests/engine/scene/SceneFixture.h"

namespace wp {
namespace {

/// A rosette: its picture over the top half of its rect, a band of its colour over the bottom.
class Rosette final : public Component {
  WP_REFLECTED_CLASS()
 public:
  SpriteRef ribbon;
  Color band{1, 1, 1, 1};
};

void DrawRosette(const Component& widget, const UiNode& node, UiCanvas& canvas) {
  const auto& rosette = static_cast<const Rosette&>(widget);
  const Vec2 half(node.rect.size.x, node.rect.size.y * 0.5F);
  const Vec2 lo = node.rect.min();
  if (rosette.ribbon) canvas.Picture(*rosette.ribbon, lo, half, {1, 1, 1, 1}, node.object);
  canvas.Fill(lo + Vec2(0, half.y), half, rosette.band, node.object);
}

const ClassInfo& Rosette::StaticClass() {
  static const WidgetLook look{&DrawRosette, nullptr, nullptr, {"ribbon"}};
  static const ClassInfo info = ClassBuilder<Rosette>("Rosette")
                                    .Field("ribbon", &Rosette::ribbon)
                                    .Field("band", &Rosette::band)
                                    .Drawn(look)
                                    .Build();
  return info;
}

constexpr const char* kScene = R"({"objects": [
  {"name": "UI", "rect": {"anchor": [0.5, 0.5], "size": [1080, 1920]}, "children": [
    {"name": "Prize", "rect": {"anchor": [0.5, 0.5], "size": [400, 400]},
     "components": {"Rosette": {"ribbon": "Art/ribbon.svg", "band": [0, 0, 1, 1]}}}]}]})";

class NewDrawnWidgetTest : public ::testing::Test {
 protected:
  NewDrawnWidgetTest() : library_(assets_.root(), rt_.classes()) {
    RegisterWidgetClasses(rt_.classes());
    rt_.classes().Add(Rosette::StaticClass());
  }

  void Load(const std::string& ribbon) {
    assets_.Write("Art/ribbon.svg", ribbon);
    LoadSceneOrThrow(rt_, assets_.Write("Scenes/Prize.scene.json", kScene), library_);
    rt_.StartPhase();
  }

  scenetest::TempAssets assets_;
  Runtime rt_;
  AssetLibrary library_;
};

TEST_F(NewDrawnWidgetTest, IsDrawnAsItsLookSays) {
  Load(R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16">)"
       R"(<rect width="16" height="16" fill="#ff0000"/></svg>)");
  sdl::OffscreenFrame frame(270, 480, assets_.root());
  frame.Draw(rt_);
  // A quarter size: the rect's top half is its picture, the bottom half its band.
  const SDL_Color top = frame.PixelAt(135, 215);
  const SDL_Color bottom = frame.PixelAt(135, 265);
  EXPECT_EQ((std::array<int, 3>{top.r, top.g, top.b}), (std::array<int, 3>{255, 0, 0}));
  EXPECT_EQ((std::array<int, 3>{bottom.r, bottom.g, bottom.b}), (std::array<int, 3>{0, 0, 255}));
}

TEST_F(NewDrawnWidgetTest, ItsPictureIsCheckedAtStart) {
  Load("<svg broken");
  const std::vector<std::string> faults = sdl::AssetCheck::Faults(
      rt_.scene(), assets_.root(), sdl::FrameDrawer::kDefaultFont, rt_.log());
  ASSERT_EQ(faults.size(), 1U);
  EXPECT_EQ(faults[0].rfind((assets_.root() / "Art/ribbon.svg").string() + ": cannot read", 0), 0U)
      << faults[0];
}

}  // namespace
}  // namespace wp
