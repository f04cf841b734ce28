// The frame drawer tells a frame that looks as the one last painted, so a still screen is
// neither drawn nor presented.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "engine/platform/sdl/OffscreenFrame.h"
#include "engine/widgets/Bar.h"
#include "engine/widgets/Camera.h"
#include "engine/widgets/FadeGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Renderer.h"
#include "engine/widgets/SpriteRenderer.h"
#include "engine/widgets/TextLabel.h"
#include "tests/support/SimRunner.h"

namespace wp::sdl {
namespace {

/// A fade over a bar and a label, a sprite in the world and a streamed image beside it, on a
/// quarter-size frame (one output pixel for four logical ones).
class StillFrameTest : public ::testing::Test {
 protected:
  StillFrameTest() {
    std::ofstream(assets_ + "/dot.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16">)"
        << R"(<circle cx="8" cy="8" r="8" fill="#ff8800"/></svg>)";
    const ObjectRef camera = rt_.CreateObject("Camera");
    camera->AddComponent<Camera>();
    camera->SetPosition({0, 0, 10});
    sprite_ = rt_.CreateObject("Dot");
    const Ref<SpriteRenderer> s = sprite_->AddComponent<SpriteRenderer>();
    s->sprite = std::make_shared<const Sprite>(Sprite{"dot", "dot.svg"});
    const ObjectRef view = rt_.CreateObject("View");
    view->SetPosition({3, 0, 0});
    image_ = std::make_shared<Texture>(Texture{"feed", 1, 1, {0, 0, 255, 255}, 1});
    view->AddComponent<Renderer>()->material().mainTexture = image_;

    panel_ = rt_.CreateObject("Panel");
    panel_->rect = UiRect{{0.5F, 0.2F}, {0, 0}, {800, 200}};
    fade_ = panel_->AddComponent<FadeGroup>();
    const ObjectRef bar = rt_.scene().CreateObject("Bar", panel_);
    bar->rect = UiRect{{0.5F, 0.5F}, {0, 0}, {800, 80}};
    bar_ = bar->AddComponent<Bar>();
    bar_->value = 0.5F;
    const ObjectRef label = rt_.scene().CreateObject("Label", panel_);
    label->rect = UiRect{{0.5F, 0.5F}, {0, 0}, {800, 200}};
    label_ = label->AddComponent<TextLabel>();
    label_->text = "12 steps";
    rt_.StartPhase();
  }

  /// Whether the frame looks different from the one painted last; paints it when it does.
  bool Changed() {
    FrameDrawer& drawer = frame_.drawer();
    const bool changed = drawer.Prepare(rt_);
    if (changed) drawer.Paint();
    return changed;
  }

  Runtime rt_;
  std::string assets_ = wp::testing::MakeTempDir();
  OffscreenFrame frame_{270, 480, assets_};
  ObjectRef sprite_;
  ObjectRef panel_;
  Ref<FadeGroup> fade_;
  Ref<Bar> bar_;
  Ref<TextLabel> label_;
  std::shared_ptr<Texture> image_;
};

TEST_F(StillFrameTest, TheFirstFrameIsPaintedThenAStillOneIsNot) {
  EXPECT_TRUE(Changed());
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Changed()) << i;
}

TEST_F(StillFrameTest, WhatMovesByHalfAPixelOrMoreIsPainted) {
  ASSERT_TRUE(Changed());
  // A bar's fill: 792 logical pixels are 198 output pixels, so 0.001 of it is a fifth of one.
  bar_->value += 0.001F;
  EXPECT_FALSE(Changed());
  bar_->value += 0.01F;
  EXPECT_TRUE(Changed());
  // A fade: the alpha as drawn, to the byte.
  fade_->alpha = 0.999F;
  EXPECT_FALSE(Changed());
  fade_->alpha = 0.9F;
  EXPECT_TRUE(Changed());
  label_->text = "13 steps";
  EXPECT_TRUE(Changed());
  // A world sprite: a world unit at z = 0 is about 166 logical pixels, 42 output ones.
  sprite_->SetPosition({0.002F, 0, 0});
  EXPECT_FALSE(Changed());
  sprite_->SetPosition({0.05F, 0, 0});
  EXPECT_TRUE(Changed());
  panel_->SetActive(false);
  EXPECT_TRUE(Changed());
  EXPECT_FALSE(Changed());
}

TEST_F(StillFrameTest, ANewImageInAFeedIsPainted) {
  ASSERT_TRUE(Changed());
  image_->rgba = {0, 255, 0, 255};
  EXPECT_FALSE(Changed());  // the same serial: no new image arrived
  image_->serial = 2;
  EXPECT_TRUE(Changed());
  EXPECT_FALSE(Changed());
}

}  // namespace
}  // namespace wp::sdl
