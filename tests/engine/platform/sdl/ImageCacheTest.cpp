/*
 * Tests turning SVG and PNG files into SDL surfaces of a requested size, and refusing those that
 * are broken or cost too much to draw. Most tests write a small file into a temporary folder, pass
 * it to the static Load and then look at the surface or at the reason left in the LoadFault. The
 * first test also asks a cache on a software renderer for the same file. A surface that Load
 * returns belongs to the caller, so the tests free it.
 */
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

// Wraps the body in a sound 16 × 16 root, so that a case is refused for its body and not for its
// root.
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
  // The length is given because the literal holds NUL bytes, at which a plain conversion would
  // stop. The 16 bytes are the 8 of the signature, a chunk length of 13 and the chunk's type.
  std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  for (const unsigned v : {width, height}) {
    // PNG stores numbers with the highest byte first: 5000 is 0x1388 and becomes 00 00 13 88.
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((v >> shift) & 0xFFU);
  }
  // These five bytes complete the 13 of the header: 8 bits a channel, colour type 6 (RGBA), then
  // compression, filter and interlace methods of 0. No checksum follows.
  return bytes + std::string("\x08\x06\0\0\0", 5);
}

// One file that must not load, with the name to write it under and whether the refusal must count
// as too costly.
struct PictureCase {
  const char* name;
  const char* file;
  // A std::string rather than a character pointer, since the PNG cases contain NUL bytes.
  std::string bytes;
  bool tooCostly;
};

/// The one loading path of every picture, for the start-up check and the cache alike: each bad
/// file is a result, never a crash; one beyond the budget is told apart, as drawn empty.
TEST(ImageCache, EveryBadPictureIsAResultAndACostlyOneIsToldApart) {
  const fs::path folder = wp::testing::MakeTempDir();
  // The costly cases each overdo one thing while the rest stays small: 5000 repeats of a line
  // command, for example, make 10,000 numbers in a single path. The others are broken or
  // incomplete, and must not be reported as a matter of cost.
  const PictureCase cases[] = {
      {"empty drawing", "a.svg", "", false},
      {"empty PNG", "a.png", "", false},
      {"no drawing", "a.svg", "not a drawing\n", false},
      {"cut short", "a.svg", "<svg width=\"16\"", false},
      {"a header and no pixels", "a.png", PngHeader(16, 16), false},
      {"a drawing named as a PNG", "a.png", Drawing(""), false},
      // The rasteriser reads 256 stops of a gradient that has one.
      {"a gradient of one stop", "a.svg",
       Drawing(R"svg(<linearGradient id="g"><stop offset="0" stop-color="#f00"/></linearGradient>
               <rect width="9" height="9" fill="url(#g)"/>)svg"),
       false},
      {"too many shapes", "a.svg", Drawing(Repeat("<rect width=\"1\" height=\"1\"/>", 301)), true},
      {"shapes behind blanks", "a.svg", Drawing(Repeat("< path d=\"M0 0\"/>", 301)), true},
      {"too many gradient stops", "a.svg",
       Drawing("<linearGradient id=\"g\">" + Repeat("<stop offset=\"0\"/>", 257) +
               "</linearGradient>"),
       true},
      {"too many numbers", "a.svg", Drawing("<path d=\"M0 0" + Repeat(" L1 1", 5000) + "\"/>"),
       true},
      // Each dash is stroked as a shape of its own: minutes for this one, and gigabytes.
      {"a dash pattern too fine for its outlines", "a.svg",
       Drawing(R"svg(<path d="M0 0L16 16L0 16L16 0Z" fill="none" stroke="#000"
                     stroke-dasharray="0.0001"/>)svg"),
       true},
      {"the same in a style", "a.svg",
       Drawing(
           R"svg(<path d="M0 0L16 16L0 16L16 0Z" style="stroke:#000;stroke-dasharray: 1e-4,1e-4"/>)svg"),
       true},
      {"too many bytes", "a.svg", Drawing("<!--" + std::string(300000, ' ') + "-->"), true},
      {"a PNG too large", "a.png", PngHeader(5000, 16), true},
      // Its decoder would read on past the end for the two gigabytes the chunk claims.
      {"a chunk past the end", "a.png", PngHeader(16, 16) + std::string("\x7f\xff\xff\xffIDAT", 8),
       false},
  };
  for (const PictureCase& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = folder / c.file;
    // Cases share file names, and opening the stream replaces the contents of the case before. The
    // temporary stream closes at the end of the statement, so the whole file is on disk before
    // Load reads it.
    std::ofstream(file, std::ios::binary) << c.bytes;
    // A new fault for each case, so that a reason left by the previous one cannot satisfy the
    // checks.
    ImageCache::LoadFault fault;
    EXPECT_EQ(ImageCache::Load(file, 64, 64, &fault), nullptr);
    EXPECT_EQ(fault.tooCostly, c.tooCostly) << fault.reason;
    EXPECT_FALSE(fault.reason.empty());
    // Drawn through the cache, it is nothing to draw.
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, ImageCache::kPixelFormat);
    // A software renderer draws into the surface given to it, so no window is needed.
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    {
      // The inner block ends the cache before the renderer it was built on is destroyed; the
      // surface the renderer draws into is freed last.
      ImageCache cache(renderer, folder);
      EXPECT_EQ(cache.Get(c.file, 64, 64), nullptr);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
  }
  ImageCache::LoadFault missing;
  EXPECT_EQ(ImageCache::Load(folder / "none.svg", 16, 16, &missing), nullptr);
  // A file that is not there must be reported as such, not as a bad picture.
  EXPECT_NE(missing.reason.find("No such file"), std::string::npos) << missing.reason;
}

// The counterpart of the dash cases refused above. The path is about 77 units long, so dashes and
// gaps of 0.05 make some 770 dashes, where the refused 0.0001 would make over 380,000.
TEST(ImageCache, ADashedOutlineWithinTheBudgetIsDrawn) {
  const fs::path file = fs::path(wp::testing::MakeTempDir()) / "a.svg";
  std::ofstream(file) << Drawing(
      R"(<path d="M0 0L16 16L0 16L16 0Z" fill="none" stroke="#000" stroke-dasharray="0.05 0.05"/>)");
  SDL_Surface* drawn = ImageCache::Load(file, 64, 64);
  EXPECT_NE(drawn, nullptr) << SDL_GetError();
  // SDL ignores a null surface here, so this line is harmless even when the expectation before it
  // has failed.
  SDL_FreeSurface(drawn);
}

TEST(ImageCache, ADrawingThatImportsAStyleSheetIsRefusedForThat) {
  const fs::path file = fs::path(wp::testing::MakeTempDir()) / "a.svg";
  std::ofstream(file) << Drawing("<style>@import url(https://example.org/a.css);</style>");
  ImageCache::LoadFault fault;
  EXPECT_EQ(ImageCache::Load(file, 16, 16, &fault), nullptr);
  // The wording is checked because a null result alone could come from some other refusal.
  EXPECT_NE(fault.reason.find("imports a style sheet"), std::string::npos) << fault.reason;
}

TEST(ImageCache, ADecodersWarningsNameThePicture) {
  for (const auto& entry :
       fs::directory_iterator(fs::path(WANDERPET_SOURCE_DIR) / "fuzz/seeds/png")) {
    SCOPED_TRACE(entry.path().filename().string());
    ::testing::internal::CaptureStderr();
    // These pictures must load in spite of what their decoder says about them, so the output is
    // captured only around this call.
    SDL_Surface* picture = ImageCache::Load(entry.path(), 16, 16);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(picture, nullptr);
    SDL_FreeSurface(picture);
    for (std::size_t at = 0; at < said.size(); at = said.find('\n', at) + 1) {
      // The line must begin with the full path of the picture. A picture that causes no output
      // passes.
      EXPECT_EQ(said.compare(at, entry.path().string().size(), entry.path().string()), 0) << said;
    }
  }
}

TEST(ImageCache, ADecodersOwnFaultIsTheReasonAndNotALineOfItsOwn) {
  const fs::path file = fs::path(wp::testing::MakeTempDir()) / "a.png";
  // Sound chunks around a stream that is not deflate.
  std::ofstream(file, std::ios::binary) << std::string(
      "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x04\x00\x00"
      "\x00\x04\x08\x06\x00\x00\x00\xa9\xf1\x9e\x7e\x00\x00\x00\x1e\x49\x44\x41\x54\x78\x9c\x20"
      "\x67\x61\x72\x62\x61\x67\x65\x20\x74\x68\x61\x74\x20\x69\x73\x20\x6e\x6f\x74\x20\x64\x65"
      "\x66\x6c\x61\x74\x65\x82\x80\xf6\xb5\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
      87);
  ::testing::internal::CaptureStderr();
  ImageCache::LoadFault fault;
  EXPECT_EQ(ImageCache::Load(file, 16, 16, &fault), nullptr);
  // Unlike a warning about a picture that still loads, the fault that stops one goes into the
  // LoadFault and leaves the error stream empty.
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  // The reason starts with the type of the chunk at fault, here the one that holds the compressed
  // pixels.
  EXPECT_EQ(fault.reason.rfind("IDAT: ", 0), 0U) << fault.reason;
}

TEST(ImageCache, ADrawingMakesNoMorePixelsThanAskedForWhateverItsRootSays) {
  // Roots a plain search reads otherwise than the rasteriser, which then made a surface of the
  // size it found (30,000 pixels a side), or scaled by a size of 0 and read out of bounds.
  const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg")";
  // This ends with the bracket that closes the root tag, so attributes of the root have to be
  // added before it.
  const std::string box = R"( viewBox="0 0 10 10">)";
  const char* const rect = R"(<rect width="9" height="9" fill="#f00"/>)";
  // Among the roots are one whose real tag follows a commented-out smaller one, one with a nested
  // drawing of size 0, and one with a closing bracket inside an attribute's value.
  for (const std::string& text : {
           R"(<svg x <rect/> xmlns="http://www.w3.org/2000/svg"=iw width="30000" height="30000")" +
               box + rect + "</svg>",
           std::string(R"(<circle =""fill="url(>)"),
           R"(<!-- <svg width="16" height="16"> -->)" + svg + R"( width="30000" height="30000">)" +
               rect + "</svg>",
           svg + box + R"(<svg width="0" height="0"/>)" + rect + "</svg>",
           svg + R"( viewBox="0 0 10 10" width='0' a=")" + ">" + rect + "</svg>",
           svg + R"( width="100%" height="1e9">)" + rect + "</svg>",
       }) {
    SCOPED_TRACE(text);
    const fs::path file = fs::path(wp::testing::MakeTempDir()) / "a.svg";
    std::ofstream(file) << text;
    ImageCache::LoadFault fault;
    // The two sides differ, so a result with width and height exchanged would break the width
    // limit.
    SDL_Surface* surface = ImageCache::Load(file, 64, 48, &fault);
    // Either outcome will do: a refusal that gives its reason, or a surface no larger than asked
    // for.
    if (surface == nullptr) {
      EXPECT_FALSE(fault.reason.empty());
      continue;
    }
    EXPECT_LE(surface->w, 64);
    EXPECT_LE(surface->h, 48);
    SDL_FreeSurface(surface);
  }
}

// The folder is listed when the test runs, so art added directly to it is checked with no change
// here; each entry there has to load as a picture.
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
