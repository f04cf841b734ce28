#include "engine/platform/sdl/ImageCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/sdl/PictureBudget.h"
#include "tests/support/SimRunner.h"

namespace wp::sdl {
namespace {

namespace fs = std::filesystem;

std::string Drawing(const std::string& body) {
  return R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16">)" +
         body + "</svg>\n";
}

std::string Repeat(const std::string& part, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += part;
  return out;
}

/// A PNG signature and header chunk claiming `width` × `height`; no pixels follow.
std::string PngHeader(unsigned width, unsigned height) {
  std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  for (const unsigned v : {width, height}) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((v >> shift) & 0xFFU);
  }
  return bytes + std::string("\x08\x06\0\0\0", 5);
}

struct PictureCase {
  const char* name;
  const char* file;
  std::string bytes;
  bool tooCostly;
};

/// The one loading path of every picture, for the start-up check and the cache alike: each bad
/// file is a result, never a crash; one beyond the budget is told apart, as drawn empty.
TEST(ImageCache, EveryBadPictureIsAResultAndACostlyOneIsToldApart) {
  const fs::path folder = wp::testing::MakeTempDir();
  const PictureCase cases[] = {
      {"empty drawing", "a.svg", "", false},
      {"empty PNG", "a.png", "", false},
      {"no drawing", "a.svg", "not a drawing\n", false},
      {"cut short", "a.svg", "<svg width=\"16\"", false},
      {"a header and no pixels", "a.png", PngHeader(16, 16), false},
      {"a drawing named as a PNG", "a.png", Drawing(""), false},
      {"too many shapes", "a.svg", Drawing(Repeat("<rect width=\"1\" height=\"1\"/>", 301)), true},
      {"shapes behind blanks", "a.svg", Drawing(Repeat("< path d=\"M0 0\"/>", 301)), true},
      {"too many gradient stops", "a.svg",
       Drawing("<linearGradient id=\"g\">" + Repeat("<stop offset=\"0\"/>", 257) +
               "</linearGradient>"),
       true},
      {"too many numbers", "a.svg", Drawing("<path d=\"M0 0" + Repeat(" L1 1", 5000) + "\"/>"),
       true},
      {"too many bytes", "a.svg", Drawing("<!--" + std::string(300000, ' ') + "-->"), true},
      {"a PNG too large", "a.png", PngHeader(5000, 16), true},
  };
  for (const PictureCase& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = folder / c.file;
    std::ofstream(file, std::ios::binary) << c.bytes;
    ImageCache::LoadFault fault;
    EXPECT_EQ(ImageCache::Load(file, 64, 64, &fault), nullptr);
    EXPECT_EQ(fault.tooCostly, c.tooCostly) << fault.reason;
    EXPECT_FALSE(fault.reason.empty());
    // Drawn through the cache, it is nothing to draw.
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, ImageCache::kPixelFormat);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    {
      ImageCache cache(renderer, folder);
      EXPECT_EQ(cache.Get(c.file, 64, 64), nullptr);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
  }
  ImageCache::LoadFault missing;
  EXPECT_EQ(ImageCache::Load(folder / "none.svg", 16, 16, &missing), nullptr);
  EXPECT_NE(missing.reason.find("No such file"), std::string::npos) << missing.reason;
}

TEST(ImageCache, TheGamesOwnArtIsWithinTheBudget) {
  for (const auto& entry : fs::directory_iterator(fs::path(WANDERPET_SOURCE_DIR) / "Assets/Art")) {
    SCOPED_TRACE(entry.path().string());
    ImageCache::LoadFault fault;
    SDL_Surface* surface = ImageCache::Load(entry.path(), 16, 16, &fault);
    EXPECT_NE(surface, nullptr) << fault.reason;
    SDL_FreeSurface(surface);
  }
}

}  // namespace
}  // namespace wp::sdl
