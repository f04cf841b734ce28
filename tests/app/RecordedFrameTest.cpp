// A frame's SDL calls, recorded and drawn again plainly (what the OpenGL bench compares the
// game's frame with), make the frame the game painted, pixel for pixel.
#include <gtest/gtest.h>

#include <vector>

#include "app/Paths.h"
#include "app/ScreenTour.h"
#include "engine/platform/sdl/OffscreenFrame.h"
#include "tools/frames/RecordedFrame.h"

namespace wp::app {
namespace {

std::vector<Uint8> Pixels(const SDL_Surface& s) {
  const auto* p = static_cast<const Uint8*>(s.pixels);
  return {p, p + static_cast<std::size_t>(s.pitch) * s.h};
}

int Differ(const std::vector<Uint8>& a, const std::vector<Uint8>& b) {
  int n = 0;
  for (std::size_t i = 0; i < a.size(); ++i) n += a[i] != b[i] ? 1 : 0;
  return n;
}

// Home (world, mascot, bars), the AR view (the camera through its tint, trash, turned quads),
// skins (many pictures) and info (a veil and paragraphs).
TEST(RecordedFrame, ReplayedPlainlyIsTheFramePainted) {
  for (const char* screen : {"home", "ar", "skins", "info"}) {
    SCOPED_TRACE(screen);
    const auto session = ScreenTour::Visit(ScreenTour::Find(screen));
    Runtime& rt = session->runtime();
    sdl::OffscreenFrame frame(270, 480, AssetsRoot());
    frame.Draw(rt);
    sdl::RecordedFrame recorder;
    frame.drawer().Record(&recorder);
    frame.drawer().Forget();
    frame.Draw(rt);
    frame.drawer().Record(nullptr);
    const std::vector<Uint8> painted = Pixels(frame.surface());
    ASSERT_GT(recorder.calls().size(), 5U);

    recorder.Replay(frame.renderer());
    SDL_RenderPresent(frame.renderer());
    EXPECT_EQ(Differ(Pixels(frame.surface()), painted), 0);

    // Given none, the drawer notes nothing more.
    const std::size_t calls = recorder.calls().size();
    frame.drawer().Forget();
    frame.Draw(rt);
    EXPECT_EQ(recorder.calls().size(), calls);
  }
}

}  // namespace
}  // namespace wp::app
