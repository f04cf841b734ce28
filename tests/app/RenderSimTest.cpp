/*
 * Runs the sim command with --render and checks the picture it writes, or the message and exit
 * code when it cannot go ahead. The size test loads the PNG back and samples single pixels to tell
 * letterbox bars from the drawn screen. The broken picture tests build an assets folder in a
 * temporary place and point WANDERPET_ASSETS at it for one run. A picture that cannot be read ends
 * the run with 2, while one too costly to draw is only logged and the run succeeds.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/SimRunner.h"

namespace {

using wp::testing::MakeTempDir;
using wp::testing::RunWanderpet;

// Needs a surface of 4 bytes per pixel and a point inside it, as neither is checked. Rows are
// stepped by pitch, which may be larger than the width times 4.
SDL_Color PixelAt(SDL_Surface* s, int x, int y) {
  Uint32 pixel = 0;
  SDL_memcpy(&pixel,
             static_cast<const Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch +
                 static_cast<std::ptrdiff_t>(x) * 4,
             4);
  SDL_Color c;
  SDL_GetRGBA(pixel, s->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

// Leaves a little room above zero in each channel, and ignores alpha.
bool Black(SDL_Color c) {
  return c.r < 4 && c.g < 4 && c.b < 4;
}

TEST(RenderSim, WritesTheLastFrameAtTheAskedSizeOfTheScreenAskedFor) {
  const std::string dir = MakeTempDir();
  struct Case {
    std::string size;
    std::string screen;  ///< --screen, where given
    int width;
    int height;
    // At 600x600 a 9:16 screen is 600 high and 337.5 wide, which leaves about 131 px on each side,
    // so the sample at x = 2 falls in a bar.
    bool barsAtTheSides;
    // At 540x1170 a 9:16 screen is 540 wide and 960 high, which leaves 105 rows above and below.
    // With --screen 1080x2340 the picture is exactly half the screen, so no row is left over.
    bool barsAbove;
  };
  // 9:16, square (the 16:9 screen letterboxed), a 19.5:9 picture of the 16:9 screen
  // (letterboxed), of a 19.5:9 phone's (filled), 3:1 (past 21:9).
  for (const Case& c :
       {Case{"270x480", "", 270, 480, false, false}, Case{"600x600", "", 600, 600, true, false},
        Case{"540x1170", "", 540, 1170, false, true},
        Case{"540x1170", "1080x2340", 540, 1170, false, false},
        Case{"300x900", "300x900", 300, 900, false, true}}) {
    // The screen is part of the name because two cases share the size 540x1170.
    const std::string file = dir + "/frame-" + c.size + c.screen + ".png";
    std::vector<std::string> args{"sim", "--frames",      "2",   "--render",
                                  file,  "--render-size", c.size};
    if (!c.screen.empty()) args.insert(args.end(), {"--screen", c.screen});
    const auto r = RunWanderpet(args);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // One line more than the two frames asked for.
    ASSERT_EQ(r.lines.size(), 3U);
    SDL_Surface* png = IMG_Load(file.c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    // PixelAt reads 4 bytes per pixel, a layout the loaded PNG need not have.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(png);
    EXPECT_EQ(rgba->w, c.width);
    EXPECT_EQ(rgba->h, c.height);
    // The 9:16 screen fills the height of a square picture, with black bars beside it; a tall
    // one is drawn to its top and bottom rows.
    EXPECT_EQ(Black(PixelAt(rgba, 2, c.height / 2)), c.barsAtTheSides) << c.size;
    EXPECT_EQ(Black(PixelAt(rgba, c.width / 2, 0)), c.barsAbove) << c.size;
    EXPECT_EQ(Black(PixelAt(rgba, c.width / 2, c.height - 1)), c.barsAbove) << c.size;
    SDL_FreeSurface(rgba);
  }
  // The default is the phone's own size.
  const std::string file = dir + "/default.png";
  ASSERT_EQ(RunWanderpet({"sim", "--render", file}).exitCode, 0);
  SDL_Surface* png = IMG_Load(file.c_str());
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->w, 1080);
  EXPECT_EQ(png->h, 1920);
  SDL_FreeSurface(png);
}

TEST(RenderSim, BadSizesAndPlacesAreRefusedWithOneClearLine) {
  const std::string dir = MakeTempDir();
  // Covers a missing side, a zero, an oversized side, a word and a negative number. Each must be
  // refused by both options.
  for (const std::string size : {"12x", "x40", "0x10", "10x9000", "ten", "-5x5"}) {
    for (const std::string option : {"--render-size", "--screen"}) {
      const auto r = RunWanderpet({"sim", "--render", dir + "/a.png", option, size});
      EXPECT_EQ(r.exitCode, 2) << option << " " << size;
      // The message must hold the option directly followed by the value as typed, so the player
      // sees which one was wrong.
      const std::string told = option + " ";
      EXPECT_NE(r.err.find(told + size), std::string::npos) << r.err;
    }
  }
  const std::string nowhere = dir + "/no/such/folder/a.png";
  const auto r = RunWanderpet({"sim", "--render", nowhere});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find(nowhere), std::string::npos) << r.err;
}

TEST(RenderSim, AnUnreadablePictureIsNamedBeforeTheFirstFrame) {
  const std::string assets = MakeTempDir();
  std::filesystem::create_directories(assets + "/Art");
  std::ofstream(assets + "/Art/broken.svg") << "not a drawing\n";
  const std::string scene = assets + "/t.scene.json";
  std::ofstream(scene) << R"({"objects": [{"name": "A", "rect": {"anchor": [0.5, 0.5],
      "position": [0, 0], "size": [100, 100]}, "components": {"Image": {"sprite": "Art/broken.svg"}}}]})";
  // The scene names its sprite relative to the assets folder, so this variable decides which file
  // is read and which path the message shows.
  setenv("WANDERPET_ASSETS", assets.c_str(), 1);
  const auto r =
      RunWanderpet({"sim", "--scene", scene, "--frames", "5", "--render", assets + "/a.png"});
  unsetenv("WANDERPET_ASSETS");
  EXPECT_EQ(r.exitCode, 2);
  // No output lines at all shows that the picture was checked before a frame was reported, though
  // five were asked for.
  EXPECT_TRUE(r.lines.empty()) << r.out;
  EXPECT_NE(r.err.find(assets + "/Art/broken.svg: cannot read this picture"), std::string::npos)
      << r.err;
}

/// A copy of the game's assets with one picture's bytes replaced.
std::string AssetsWith(const std::string& picture, const std::string& bytes) {
  std::string assets = MakeTempDir();
  // The whole tree is copied, so the run finds all its other assets and the source folder stays
  // untouched.
  std::filesystem::copy(WANDERPET_SOURCE_DIR "/Assets", assets,
                        std::filesystem::copy_options::recursive);
  // Opening the file truncates it, so empty bytes leave a file of length zero rather than the old
  // picture.
  std::ofstream(assets + "/Art/" + picture, std::ios::binary) << bytes;
  return assets;
}

TEST(RenderSim, AnEmptyPictureOfTheGameIsOneMessageNamingItNotACrash) {
  const std::string assets = AssetsWith("trash-can.svg", "");
  setenv("WANDERPET_ASSETS", assets.c_str(), 1);
  const auto r = RunWanderpet({"sim", "--render", assets + "/a.png"});
  unsetenv("WANDERPET_ASSETS");
  EXPECT_EQ(r.exitCode, 2);
  // Compares the whole of standard error, so a second message would fail the test too.
  EXPECT_EQ(r.err, "wanderpet sim: --render: " + assets +
                       "/Art/trash-can.svg: cannot read this picture: the file is empty\n");
}

TEST(RenderSim, APictureTooCostlyToDrawIsNamedAndDrawnEmptyWithoutAStall) {
  std::string paths;
  // 600000 triangles of 28 characters each make a file of about 17 MB that is still well formed,
  // so its cost is what stops it from being drawn.
  for (int i = 0; i < 600000; ++i) paths += "<path d=\"M1 1 L2 2 L3 1 Z\"/>";
  const std::string assets = AssetsWith("splash-background.svg", "<svg>" + paths + "</svg>");
  setenv("WANDERPET_ASSETS", assets.c_str(), 1);
  const auto r = RunWanderpet({"sim", "--render", assets + "/a.png", "--render-size", "54x96"});
  // Cleared before the checks, because a failed ASSERT leaves the test at once and later tests
  // would inherit the variable.
  unsetenv("WANDERPET_ASSETS");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // The warning is looked for among the logs of the first output line, not on standard error.
  const std::vector<std::string> logs = wp::testing::LogTexts(r.lines.front());
  ASSERT_FALSE(logs.empty());
  // rfind from position 0 can only match at the start, so 0 means the log begins with this text.
  // What follows the bracket is left open.
  EXPECT_EQ(logs.front().rfind(assets + "/Art/splash-background.svg: too costly to draw (", 0), 0U)
      << logs.front();
}

}  // namespace
