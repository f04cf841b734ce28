#include "engine/platform/gst/GstCameraFeed.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/MakeCameraService.h"
#include "engine/platform/gst/GstCameraService.h"

namespace wp {
namespace {

/// Pulls as a frame loop would until `done` holds; false if a generous wait runs out.
bool PullUntil(CameraFeed& feed, const std::function<bool(const Texture&)>& done) {
  // A steady clock keeps the limit right even if the system time is changed during the wait.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < giveUp) {
    feed.Pull();
    // Tested after a pull, since the texture changes only there. The texture is dereferenced even
    // before a first frame, so the feed must have one from the outset.
    if (done(*feed.texture())) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

bool HasFrame(const Texture& image) {
  // The serial is 0 until the first frame has been pulled.
  return image.serial > 0;
}

struct Fixture {
  explicit Fixture(const std::string& choice) : service(choice, log) {
    // The sink goes in before the feed is opened and played, so a fallback during either step is
    // recorded.
    log.AddSink(lines.AsSink());
    feed = service.OpenDefault();
    feed->Play();
  }
  LogCollector lines;
  Log log;
  // Member order matters: the log is built before the service that takes it, and the feed,
  // declared last, is destroyed before both.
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
  // Rows must be packed without padding, at four bytes a pixel. The cast makes the multiplication
  // run in size_t instead of int.
  ASSERT_EQ(image.rgba.size(), static_cast<std::size_t>(image.width) * image.height * 4);
  // Starts at 3 and moves by 4, so it visits only the alpha bytes, which must be opaque.
  for (std::size_t i = 3; i < image.rgba.size(); i += 4) ASSERT_EQ(image.rgba[i], 255);

  const std::uint64_t first = image.serial;
  // A single frame could be a still; a higher serial shows that the source keeps delivering.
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
  // 33 × 17 pixels at 4 bytes make 2244 bytes.
  ASSERT_EQ(image.rgba.size(), 33U * 17U * 4U);
  for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
    // The pattern's colour is written alpha first, as 0xff336699, while the texture holds red
    // first. Red and blue swapped would give 0x99 here.
    ASSERT_EQ(image.rgba[i], 0x33) << "pixel " << i / 4;
    ASSERT_EQ(image.rgba[i + 1], 0x66) << "pixel " << i / 4;
    ASSERT_EQ(image.rgba[i + 2], 0x99) << "pixel " << i / 4;
    ASSERT_EQ(image.rgba[i + 3], 0xff) << "pixel " << i / 4;
  }
  EXPECT_TRUE(f.lines.entries().empty());
}

TEST(GstCameraFeed, FailingSourcesFallBackToTheTestPatternWithOneLine) {
  // The sources fail at different stages, from parsing to a running pipeline, yet must all end in
  // the same picture and the same form of log line.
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

    // One failure may show up in more than one way, but it must be told once, and as information
    // rather than an error.
    ASSERT_EQ(f.lines.entries().size(), 1U);
    const LogEntry& line = f.lines.entries().front();
    EXPECT_EQ(line.level, LogLevel::kInfo);
    EXPECT_TRUE(line.text.starts_with("No camera available (")) << line.text;
    EXPECT_TRUE(line.text.ends_with("); showing the test pattern instead.")) << line.text;
    EXPECT_GT(line.text.size(), GstCameraFeed::FallbackLine("").size()) << "no reason given";
    // The cast to a reference throws if the service made another kind of feed, which fails the
    // test.
    EXPECT_TRUE(dynamic_cast<GstCameraFeed&>(*f.feed).showsTestPattern());
  }
}

TEST(GstCameraFeed, FallbackLineNamesTheReasonWithoutItsFullStop) {
  // The reason is set inside parentheses in the middle of a sentence, so the full stop that ends
  // it has to go.
  EXPECT_EQ(GstCameraFeed::FallbackLine("Cannot identify device '/dev/video0'."),
            "No camera available (Cannot identify device '/dev/video0'); showing the test "
            "pattern instead.");
}

TEST(GstCameraFeed, StalledSourceKeepsTheLastFrameWithoutWaiting) {
  // One frame, then nothing ever again, and no error either.
  Fixture f("videotestsrc num-buffers=1");
  // Still 0 although the feed is playing: a frame waiting in the pipeline does not reach the
  // texture before a Pull.
  EXPECT_EQ(f.feed->texture()->serial, 0U);
  ASSERT_TRUE(PullUntil(*f.feed, HasFrame));
  // A copy and not a reference, so a later change to the texture's pixels would show in the
  // comparison.
  const std::vector<std::uint8_t> last = f.feed->texture()->rgba;
  // Fifty pulls over at least 100 ms, all after the source's only frame.
  for (int i = 0; i < 50; ++i) {
    f.feed->Pull();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // Pulls that find nothing new leave the serial alone, so it counts frames and not calls.
  EXPECT_EQ(f.feed->texture()->serial, 1U);
  EXPECT_EQ(f.feed->texture()->rgba, last);
  EXPECT_TRUE(f.lines.entries().empty());
}

/// The names of this process's threads that GStreamer runs for a source.
std::vector<std::string> SourceThreads() {
  std::vector<std::string> names;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::string name;
    // The kernel cuts thread names to 15 characters, so "videotestsrc0:src" reads as
    // "videotestsrc0:s" and is still matched by the "src" in the element's name. If a thread ends
    // before its file is read, the name stays empty and is left out.
    std::getline(std::ifstream(task.path() / "comm"), name);
    if (name.find("src") != std::string::npos) names.push_back(name);
  }
  return names;
}

TEST(GstCameraFeed, StoppedItsSourceThreadsEndAndPlayStartsThemAgain) {
  Fixture f("test");
  ASSERT_TRUE(PullUntil(*f.feed, HasFrame));
  // Shows that the name filter finds the threads of a running source; without this, an empty list
  // after the stop would prove nothing.
  EXPECT_FALSE(SourceThreads().empty());

  f.feed->Stop();
  EXPECT_FALSE(f.feed->isPlaying());
  // A thread ends when the system next runs it: on a machine loaded with other builds, seconds.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!SourceThreads().empty() && std::chrono::steady_clock::now() < giveUp) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // Comparing with an empty list, instead of testing for emptiness, prints the leftover names when
  // it fails.
  EXPECT_EQ(SourceThreads(), std::vector<std::string>{});
  // Read once the threads are gone; the pulls that follow must not bring in a late frame.
  const std::uint64_t last = f.feed->texture()->serial;
  for (int i = 0; i < 20; ++i) {
    f.feed->Pull();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(f.feed->texture()->serial, last);

  f.feed->Play();
  // The serial goes on from its old value after a restart, so whoever compares serials sees the
  // new frames as new.
  EXPECT_TRUE(PullUntil(*f.feed, [&](const Texture& t) { return t.serial > last; }));
  EXPECT_TRUE(f.lines.entries().empty());
}

TEST(GstCameraFeed, TheCameraIsAskedForAtAPhonesSizeAndTakenAtItsOwnWhenItHasNotThat) {
  EXPECT_TRUE(GstCameraService::kDefaultSource.starts_with("v4l2src ! "));
  // Cuts off the element name that the check above has confirmed, leaving the " ! ..." part that
  // states the wanted format. Appended to a test source, it tries the same request without a
  // camera.
  const std::string wish(GstCameraService::kDefaultSource.substr(std::string("v4l2src").size()));
  // The first source can produce any size and so takes the wished 1280 by 720. The second is
  // pinned to 640 by 480, which the wish must let through instead of failing.
  const struct {
    std::string source;
    int width;
    int height;
  } cases[] = {
      {"videotestsrc is-live=true" + wish, 1280, 720},
      {"videotestsrc is-live=true ! video/x-raw,width=640,height=480,framerate=30/1" + wish, 640,
       480},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    Fixture f(c.source);
    ASSERT_TRUE(PullUntil(*f.feed, HasFrame));
    EXPECT_EQ(f.feed->texture()->width, c.width);
    EXPECT_EQ(f.feed->texture()->height, c.height);
    // A source given as a pipeline description counts as the camera, even when videotestsrc is
    // behind it.
    EXPECT_EQ(f.feed->picture(), CameraPicture::kCamera);
    EXPECT_TRUE(f.lines.entries().empty());
  }
}

TEST(GstCameraFeed, AStandInPictureIsToldAndTryAgainAsksForTheCameraAgain) {
  Fixture f("v4l2src device=/dev/nonexistent-video");
  ASSERT_TRUE(PullUntil(*f.feed, HasFrame));
  EXPECT_EQ(f.feed->picture(), CameraPicture::kStandIn);
  ASSERT_EQ(f.lines.entries().size(), 1U);

  f.feed->TryAgain();  // still no such device: asked again, and told again
  // Checked without another Pull, so the renewed failure must be logged by the time TryAgain
  // returns.
  EXPECT_EQ(f.lines.entries().size(), 2U);
  EXPECT_EQ(f.feed->picture(), CameraPicture::kStandIn);
  const std::uint64_t last = f.feed->texture()->serial;
  EXPECT_TRUE(PullUntil(*f.feed, [&](const Texture& t) { return t.serial > last; }));

  // A pattern asked for by choice is told apart from one that replaces a failed camera. The
  // temporary fixture lives until the end of the statement, so its feed is still valid here.
  EXPECT_EQ(Fixture("test").feed->picture(), CameraPicture::kTestPattern);
}

TEST(MakeCameraService, MapsTheCommandLineChoices) {
  const Log log;
  const std::unique_ptr<CameraService> service = MakeCameraService("test", log);
  // "test" and "auto" stand for built-in sources; the other text tried here is kept unchanged as a
  // pipeline description.
  EXPECT_EQ(dynamic_cast<GstCameraService&>(*service).source(), GstCameraFeed::kTestSource);
  EXPECT_EQ(GstCameraService("auto", log).source(), GstCameraService::kDefaultSource);
  EXPECT_EQ(GstCameraService("videotestsrc pattern=ball", log).source(),
            "videotestsrc pattern=ball");
}

}  // namespace
}  // namespace wp
