/*
 * Checks that the headless test pattern draws a frame for each pull, but only once it is playing,
 * and that successive frames differ.
 */
#include "engine/platform/headless/TestPatternCameraFeed.h"

#include <gtest/gtest.h>

#include "engine/platform/headless/TestPatternCameraService.h"

namespace wp {
namespace {

TEST(TestPatternCameraFeed, DrawsOnlyWhilePlaying) {
  TestPatternCameraFeed feed(16, 8);
  // A pull before Play must leave the texture empty with serial 0, so the first drawn frame gets
  // serial 1.
  feed.Pull();
  EXPECT_EQ(feed.texture()->serial, 0U);
  EXPECT_TRUE(feed.texture()->rgba.empty());

  feed.Play();
  ASSERT_TRUE(feed.isPlaying());
  feed.Pull();
  const Texture& image = *feed.texture();
  EXPECT_EQ(image.width, 16);
  EXPECT_EQ(image.height, 8);
  ASSERT_EQ(image.rgba.size(), 16U * 8U * 4U);
  for (std::size_t i = 3; i < image.rgba.size(); i += 4) ASSERT_EQ(image.rgba[i], 255);
  EXPECT_EQ(image.serial, 1U);
}

TEST(TestPatternCameraFeed, MovesFromFrameToFrame) {
  TestPatternCameraService service(64, 4);
  const std::unique_ptr<CameraFeed> feed = service.OpenDefault();
  feed->Play();
  feed->Pull();
  // A copy, since the next pull draws into the feed's texture again.
  const std::vector<std::uint8_t> first = feed->texture()->rgba;
  feed->Pull();
  EXPECT_EQ(feed->texture()->serial, 2U);
  EXPECT_NE(feed->texture()->rgba, first);
}

}  // namespace
}  // namespace wp
