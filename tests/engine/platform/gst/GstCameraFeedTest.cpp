#include "engine/platform/gst/GstCameraFeed.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "engine/platform/MakeCameraService.h"
#include "engine/platform/gst/GstCameraService.h"

namespace wp {
namespace {

/// Pulls as a frame loop would until `done` holds; false if a generous wait runs out.
bool PullUntil(CameraFeed& feed, const std::function<bool(const Texture&)>& done) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < giveUp) {
    feed.Pull();
    if (done(*feed.texture())) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

bool HasFrame(const Texture& image) {
  return image.serial > 0;
}

struct Fixture {
  explicit Fixture(const std::string& choice) : service(choice, log) {
    log.AddSink(lines.AsSink());
    feed = service.OpenDefault();
    feed->Play();
  }
  LogCollector lines;
  Log log;
  GstCameraService service;
  std::unique_ptr<CameraFeed> feed;
};

TEST(GstCameraFeed, TestSourceDeliversMovingFrames) {
  Fixture f("test");
  ASSERT_TRUE(f.feed->isPlaying());
  ASSERT_TRUE(PullUntil(*f.feed, HasFrame));
  const Texture& image = *f.feed->texture();
  EXPECT_GT(image.width, 0);
  EXPECT_GT(image.height, 0);
  ASSERT_EQ(image.rgba.size(), static_cast<std::size_t>(image.width) * image.height * 4);
  for (std::size_t i = 3; i < image.rgba.size(); i += 4) ASSERT_EQ(image.rgba[i], 255);

  const std::uint64_t first = image.serial;
  EXPECT_TRUE(PullUntil(*f.feed, [&](const Texture& t) { return t.serial > first; }));
  EXPECT_TRUE(f.lines.entries().empty());
}

TEST(GstCameraFeed, CopiesPixelsInRgbaOrderAtTheSourceSize) {
  // An odd width, so a row copy that assumed the wrong length would shear the picture.
  Fixture f(
      "videotestsrc is-live=true pattern=solid-color foreground-color=0xff336699 ! "
      "video/x-raw,width=33,height=17");
  ASSERT_TRUE(PullUntil(*f.feed, HasFrame));
  const Texture& image = *f.feed->texture();
  EXPECT_EQ(image.width, 33);
  EXPECT_EQ(image.height, 17);
  ASSERT_EQ(image.rgba.size(), 33U * 17U * 4U);
  for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
    ASSERT_EQ(image.rgba[i], 0x33) << "pixel " << i / 4;
    ASSERT_EQ(image.rgba[i + 1], 0x66) << "pixel " << i / 4;
    ASSERT_EQ(image.rgba[i + 2], 0x99) << "pixel " << i / 4;
    ASSERT_EQ(image.rgba[i + 3], 0xff) << "pixel " << i / 4;
  }
  EXPECT_TRUE(f.lines.entries().empty());
}

TEST(GstCameraFeed, FailingSourcesFallBackToTheTestPatternWithOneLine) {
  const struct {
    const char* source;
    const char* why;
  } cases[] = {
      {"v4l2src device=/dev/nonexistent-video", "no such device: fails at the change to PLAYING"},
      {"nosuchelement ! ! (", "does not parse"},
      {"", "is empty"},
      {"fakesink", "has no output to link"},
      {"fakesrc is-live=true", "starts, then reports an error on the bus"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.source) + ": " + c.why);
    Fixture f(c.source);
    ASSERT_TRUE(PullUntil(*f.feed, HasFrame));
    const std::uint64_t first = f.feed->texture()->serial;
    ASSERT_TRUE(PullUntil(*f.feed, [&](const Texture& t) { return t.serial > first; }));

    ASSERT_EQ(f.lines.entries().size(), 1U);
    const LogEntry& line = f.lines.entries().front();
    EXPECT_EQ(line.level, LogLevel::kInfo);
    EXPECT_TRUE(line.text.starts_with("No camera available (")) << line.text;
    EXPECT_TRUE(line.text.ends_with("); showing the test pattern instead.")) << line.text;
    EXPECT_GT(line.text.size(), GstCameraFeed::FallbackLine("").size()) << "no reason given";
    EXPECT_TRUE(dynamic_cast<GstCameraFeed&>(*f.feed).showsTestPattern());
  }
}

TEST(GstCameraFeed, FallbackLineNamesTheReasonWithoutItsFullStop) {
  EXPECT_EQ(GstCameraFeed::FallbackLine("Cannot identify device '/dev/video0'."),
            "No camera available (Cannot identify device '/dev/video0'); showing the test "
            "pattern instead.");
}

TEST(GstCameraFeed, StalledSourceKeepsTheLastFrameWithoutWaiting) {
  // One frame, then nothing ever again, and no error either.
  Fixture f("videotestsrc num-buffers=1");
  EXPECT_EQ(f.feed->texture()->serial, 0U);
  ASSERT_TRUE(PullUntil(*f.feed, HasFrame));
  const std::vector<std::uint8_t> last = f.feed->texture()->rgba;
  for (int i = 0; i < 50; ++i) {
    f.feed->Pull();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_EQ(f.feed->texture()->serial, 1U);
  EXPECT_EQ(f.feed->texture()->rgba, last);
  EXPECT_TRUE(f.lines.entries().empty());
}

TEST(MakeCameraService, MapsTheCommandLineChoices) {
  const Log log;
  const std::unique_ptr<CameraService> service = MakeCameraService("test", log);
  EXPECT_EQ(dynamic_cast<GstCameraService&>(*service).source(), GstCameraFeed::kTestSource);
  EXPECT_EQ(GstCameraService("auto", log).source(), GstCameraService::kDefaultSource);
  EXPECT_EQ(GstCameraService("videotestsrc pattern=ball", log).source(),
            "videotestsrc pattern=ball");
}

}  // namespace
}  // namespace wp
