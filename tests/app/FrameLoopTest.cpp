/*
 * Drives the frame loop over the real main scene with a scripted host and an in-memory screen, and
 * checks pausing, stalls, autosave, redrawing and quitting. A test moves the host's clock through
 * Frame and queues events that the loop polls during that frame. It then reads the outcome, the
 * game time, the count of presents and the store's file on disk. The game clock and the autosave
 * both follow the host's one `now`, so no test waits in real time.
 */
#include "app/FrameLoop.h"

#include <gtest/gtest.h>

#include <deque>
#include <fstream>

#include <nlohmann/json.hpp>

#include "Assets/Scripts/GameLogic.h"
#include "engine/core/PreferenceStore.h"
#include "tests/support/MainSceneOptions.h"
#include "tests/support/SimRunner.h"

namespace wp::app {
namespace {

/// A screen in memory, its presents counted.
class PictureScreen final : public sdl::Screen {
 public:
  PictureScreen()
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, 270, 480, 32, SDL_PIXELFORMAT_RGBA32)),
        renderer_(SDL_CreateSoftwareRenderer(surface_)) {
    SDL_RenderSetLogicalSize(renderer_, 1080, 1920);
  }
  // The renderer draws into the surface, so it has to go first.
  ~PictureScreen() override {
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  [[nodiscard]] SDL_Renderer* renderer() const override { return renderer_; }
  void Present(const std::optional<SDL_Rect>& /*part*/) const override { ++presents; }
  [[nodiscard]] std::optional<std::string> SaveScreenshot(
      const std::filesystem::path& /*file*/) const override {
    return std::nullopt;
  }

  // Mutable because Present is const in the interface.
  mutable int presents = 0;

 private:
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
};

/// A host whose events and clock the test gives.
class ScriptedHost final : public LoopHost {
 public:
  bool PollEvent(HostEvent& event) override {
    if (events.empty()) return false;
    event = events.front();
    events.pop_front();
    return true;
  }
  void ReadAccelerometer(Runtime& /*runtime*/, double /*dt*/) override {}
  void Paused() override { ++paused; }
  void Resumed() override { ++resumed; }
  [[nodiscard]] FrameClock::Now FrameTimes() const override {
    // Reads `now` at each call, so a test moves the clock just by changing the field. The function
    // holds `this`, so the host must outlive whatever keeps it.
    return [this] { return now; };
  }
  [[nodiscard]] double MillisecondsSinceLaunch() const override { return 0; }
  [[nodiscard]] std::string LaunchMoment() const override { return "the test began"; }

  std::deque<HostEvent> events;
  double now = 100;
  int paused = 0;
  int resumed = 0;
};

/// The main scene in the frame loop, its store in a file of its own.
class FrameLoopTest : public ::testing::Test {
 protected:
  // The scene is loaded before the lookup, since GameLogic comes with it, and the drain is put off
  // before the loop starts. A draining stat would keep changing the picture, and the still-screen
  // test would not come to rest.
  FrameLoopTest() {
    session_.LoadScene();
    rt().FindComponent<game::GameLogic>()->statReduceTime = 1e9F;  // no drain: a still screen
    loop_.Start();
  }
  /// As a played game: the store's autosave runs on the host's clock.
  SessionOptions Options() {
    SessionOptions options = wp::testing::MainSceneOptions();
    options.autosaveClock = [this] { return host_.now; };
    options.prefs = wp::testing::MakeTempDir() + "/prefs.json";
    return options;
  }
  Runtime& rt() { return session_.runtime(); }
  FrameLoop::Outcome Frame(double seconds = 1.0 / 60) {
    host_.now += seconds;
    return loop_.Frame();
  }
  // Parses the file itself and not the store in memory, so a value shows up here only once it has
  // really been written.
  [[nodiscard]] nlohmann::json Saved() const {
    std::ifstream in(*session_.options().prefs);
    return nlohmann::json::parse(in);
  }

  // The order of these members matters: Options() runs while session_ is being built and hands out
  // a clock that reads host_, and loop_ takes the three before it. Destruction runs the other way,
  // so the loop goes first.
  ScriptedHost host_;
  PictureScreen screen_;
  GameSession session_{Options()};
  FrameLoop loop_{session_, screen_, host_, {}};
};

TEST_F(FrameLoopTest, APauseSavesAtOnceAndHoldsTheGameUntilItResumes) {
  Frame();
  rt().prefs().SetInt("FrameLoopTest", 7);
  // Handed over directly and not queued, so that the next check sees the file as it stands when
  // Handle returns.
  loop_.Handle(HostEvent::Of(HostEvent::Kind::kPause));
  EXPECT_EQ(Saved()["FrameLoopTest"], 7);  // before the call returned
  EXPECT_EQ(host_.paused, 1);
  const double paused = rt().time();
  const int presents = screen_.presents;
  EXPECT_EQ(Frame(5), FrameLoop::Outcome::kStill);
  EXPECT_EQ(rt().time(), paused);
  EXPECT_EQ(screen_.presents, presents);

  // A minute away: time counts from the resume on, and the screen is drawn afresh.
  host_.now += 60;
  host_.events.push_back(HostEvent::Of(HostEvent::Kind::kResume));
  // The resume is polled in a frame of zero seconds. With the 0.01 s frame after it, game time
  // gains 0.01 in all, and none of the 65 seconds spent paused.
  EXPECT_EQ(Frame(0), FrameLoop::Outcome::kPresented);
  EXPECT_EQ(host_.resumed, 1);
  Frame(0.01);
  EXPECT_NEAR(rt().time() - paused, 0.01, 1e-4);
}

TEST_F(FrameLoopTest, AFrameAfterAStallCountsAtMostAThirdOfASecond) {
  Frame();
  const double before = rt().time();
  Frame(4);
  EXPECT_NEAR(rt().time() - before, FrameClock::kMaxFrameSeconds, 1e-4);
}

TEST_F(FrameLoopTest, AStallDoesNotHoldUpTheAutosave) {
  Frame();
  rt().prefs().SetInt("FrameLoopTest", 5);
  // The autosave falls due by the host's clock. Counted in game time, which a stall advances by at
  // most kMaxFrameSeconds, it would still be waiting and the store still dirty.
  Frame(PreferenceStore::kAutoSaveSeconds + 1);  // a third of a second of game time
  EXPECT_FALSE(rt().prefs().dirty());
  EXPECT_EQ(Saved()["FrameLoopTest"], 5);
}

TEST_F(FrameLoopTest, AStillScreenIsPresentedAgainOnlyWhenItsPictureIsLost) {
  // Bounds the wait: 1,200 frames of 1/60 s are 20 seconds of host time.
  int frames = 0;
  while (Frame() != FrameLoop::Outcome::kStill && frames < 1200) ++frames;
  ASSERT_LT(frames, 1200) << "the start screen never came to rest";
  const int presents = screen_.presents;
  for (int i = 0; i < 30; ++i) EXPECT_EQ(Frame(), FrameLoop::Outcome::kStill);
  EXPECT_EQ(screen_.presents, presents);
  host_.events.push_back(HostEvent::Of(HostEvent::Kind::kRedraw));
  EXPECT_EQ(Frame(), FrameLoop::Outcome::kPresented);
  EXPECT_EQ(screen_.presents, presents + 1);
}

TEST_F(FrameLoopTest, AQuitSavesAtOnceAndEndsTheLoop) {
  Frame();
  rt().prefs().SetInt("FrameLoopTest", 3);
  host_.events.push_back(HostEvent::Of(HostEvent::Kind::kQuit));
  EXPECT_EQ(Frame(), FrameLoop::Outcome::kQuit);
  EXPECT_EQ(Saved()["FrameLoopTest"], 3);
}

}  // namespace
}  // namespace wp::app
