#include "fuzz/RenderOptionsReader.h"

#include <SDL_image.h>

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/FuzzScratch.h"

namespace wp::fuzz {

namespace {

namespace fs = std::filesystem;

constexpr const char* kOlder = "an older picture";

/// Width and height of a "WxH" that the game would draw; 0 for anything else.
long Pixels(std::string_view size) {
  const std::size_t x = size.find('x');
  if (x == std::string_view::npos) return 0;
  int width = 0;
  int height = 0;
  const std::string_view w = size.substr(0, x);
  const std::string_view h = size.substr(x + 1);
  const auto a = std::from_chars(w.data(), w.data() + w.size(), width);
  const auto b = std::from_chars(h.data(), h.data() + h.size(), height);
  if (a.ec != std::errc() || b.ec != std::errc() || width < 1 || height < 1) return 0;
  return static_cast<long>(width) * height;
}

std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace

void ApplyRenderOptions(std::string_view bytes) {
  if (bytes.empty()) return;
  const auto place = static_cast<unsigned char>(bytes[0]) % 6U;
  std::string_view rest = bytes.substr(1);
  const std::size_t lineEnd = rest.find_first_of(std::string_view("\0\n", 2));
  const std::string size(rest.substr(0, lineEnd));
  // After the size's line, a scene of its own to draw in place of the main one.
  const std::string_view scene =
      lineEnd == std::string_view::npos ? std::string_view() : rest.substr(lineEnd + 1);
  // A picture of more than a megapixel takes seconds to draw and encode: the tests draw those.
  if (Pixels(size) > (1L << 20)) return;

  const fs::path folder = FreshFolder();
  fs::path file = folder / "frame.png";
  switch (place) {
    case 1:
      std::ofstream(file) << kOlder;
      break;
    case 2:
      file = "/dev/null";
      break;
    case 3:
      file = "/dev/full";
      break;
    case 4:
      fs::create_directory(file);
      break;
    case 5:
      file = folder / "missing" / "frame.png";
      break;
    default:
      break;
  }
  std::vector<std::string> args = {"sim", "--render", file.string(), "--render-size", size};
  if (!scene.empty()) {
    const fs::path sceneFile = folder / "drawn.scene.json";
    std::ofstream(sceneFile, std::ios::binary) << scene;
    args.insert(args.end(), {"--scene", sceneFile.string()});
  }
  const int status = RunCommand(args);
  if (place > 1) return;
  if (status == 0) {
    SDL_Surface* png = IMG_Load(file.c_str());
    if (png == nullptr) std::abort();
    SDL_FreeSurface(png);
  } else if (place == 1 && Contents(file) != kOlder) {
    std::abort();
  }
}

}  // namespace wp::fuzz
