/*
 * Checks how AR_Camera puts a camera feed on the material of the object in img and when it runs
 * that feed. Each test builds a scene with a test-pattern camera service, sets img or leaves it
 * unusable, and only then calls StartPhase, where the feed is made. Later steps start, refresh or
 * stop the feed, depending on whether the img object is active, and pausing the runtime stops it
 * as well.
 */
#include "Assets/Scripts/AR_Camera.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/headless/TestPatternCameraService.h"
#include "engine/widgets/Renderer.h"
#include "tests/Assets/Scripts/ArTestScene.h"

namespace game {
namespace {

using testing::ArTestScene;

struct CameraScene : ArTestScene {
  wp::Ref<AR_Camera> camera;

  CameraScene() : ArTestScene(false) {
    rt.SetCameras(std::make_unique<wp::TestPatternCameraService>(8, 4));
    camera = rt.CreateObjectWith<AR_Camera>("ARCamera");
  }
};

TEST(AR_Camera, PutsTheRunningFeedOnImgsOwnMaterialOnly) {
  CameraScene s;
  const auto shared = std::make_shared<wp::Material>();
  shared->name = "Backdrop";
  const auto view = s.rt.CreateObjectWith<wp::Renderer>("View");
  const auto other = s.rt.CreateObjectWith<wp::Renderer>("Other");
  // Both renderers start on one shared material, so a texture written to it directly would also
  // show on Other.
  view->SetMaterial(shared);
  other->SetMaterial(shared);
  s.camera->img = view->object();

  s.rt.StartPhase();
  const wp::CameraFeed* feed = s.camera->feed();
  ASSERT_NE(feed, nullptr);
  EXPECT_FALSE(feed->isPlaying()) << "not before its first frame step";
  EXPECT_EQ(view->sharedMaterial()->mainTexture, feed->texture());
  EXPECT_NE(view->sharedMaterial(), shared);
  EXPECT_EQ(other->sharedMaterial(), shared);
  EXPECT_EQ(shared->mainTexture, nullptr);

  // The runtime pulls the feed every frame: the frames reach the material's texture.
  s.rt.Step(0.1F);
  // A serial that grows between steps shows that a new frame reached the texture.
  const std::uint64_t first = view->sharedMaterial()->mainTexture->serial;
  s.rt.Step(0.1F);
  EXPECT_GT(view->sharedMaterial()->mainTexture->serial, first);
  EXPECT_EQ(view->sharedMaterial()->mainTexture->width, 8);
}

TEST(AR_Camera, TheCameraRunsOnlyWhileImgIsLiveAndTheGameIsNotPaused) {
  CameraScene s;
  const auto view = s.rt.CreateObjectWith<wp::Renderer>("View");
  s.camera->img = view->object();
  s.rt.StartPhase();
  const wp::CameraFeed& feed = *s.camera->feed();
  // Take empties the collected log, so each call returns just the messages since the previous one.
  const auto lines = [&] {
    std::vector<std::string> texts;
    for (const wp::LogEntry& e : s.log.Take()) texts.push_back(e.text);
    return texts;
  };
  using Lines = std::vector<std::string>;
  s.rt.Step(0.1F);
  EXPECT_TRUE(feed.isPlaying());
  EXPECT_EQ(lines(), Lines{"camera: started"});

  view->gameObject().SetActive(false);  // the view goes off, or its screen is left
  // Two steps must log a single stop, not one per frame.
  s.rt.Step(0.1F);
  s.rt.Step(0.1F);
  EXPECT_FALSE(feed.isPlaying());
  EXPECT_EQ(lines(), Lines{"camera: stopped"});

  view->gameObject().SetActive(true);
  s.rt.Step(0.1F);
  s.rt.Pause();  // the game goes to the background with the view on
  EXPECT_FALSE(feed.isPlaying());
  s.rt.Resume();
  EXPECT_TRUE(feed.isPlaying());
  // These come from the view coming back, then Pause, then Resume.
  EXPECT_EQ(lines(), (Lines{"camera: started", "camera: stopped", "camera: started"}));
}

TEST(AR_Camera, AMissingImgOrRendererEndsTheStartAfterTheFeedWasMade) {
  // With false, img is left unset; with true, it names an object that has no Renderer. Both must
  // log one start error yet keep the feed.
  for (const bool withObject : {false, true}) {
    CameraScene s;
    if (withObject) s.camera->img = s.rt.CreateObject("NoRenderer");
    s.rt.StartPhase();
    const wp::CameraFeed* feed = s.camera->feed();
    ASSERT_NE(feed, nullptr) << withObject;
    EXPECT_FALSE(feed->isPlaying()) << withObject;
    EXPECT_EQ(s.Errors("AR_Camera on 'ARCamera': start failed"), 1) << withObject;
  }
}

}  // namespace
}  // namespace game
