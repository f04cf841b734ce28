#include "engine/platform/sdl/PictureCuts.h"

#include <algorithm>
#include <utility>

namespace wp::sdl {
namespace {

/// Rows of a picture looked at together when cutting it into pieces, and the shortest opaque
/// run worth a piece of its own.
constexpr int kBand = 16;
constexpr int kShortestRun = 32;

Uint32 Alpha(const SDL_Surface& s, int x, int y) {
  const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) +
                                                    static_cast<std::ptrdiff_t>(y) * s.pitch);
  return row[x] >> 24U;
}
bool Opaque(const SDL_Surface& s, int x, int y) {
  return Alpha(s, x, y) == 255;
}
bool Covered(const SDL_Surface& s, int x, int y) {
  return Alpha(s, x, y) != 0;
}

/// One band of rows as pieces: the covered span, with its longest fully opaque run of columns
/// apart when that is long enough to be worth a plain copy.
std::vector<PictureCuts::Piece> BandPieces(const SDL_Surface& s, int top, int rows) {
  int lo = s.w;
  int hi = -1;
  int runStart = 0;
  int bestStart = 0;
  int bestLength = 0;
  for (int x = 0; x < s.w; ++x) {
    bool covered = false;
    bool opaque = true;
    for (int y = top; y < top + rows; ++y) {
      covered = covered || Covered(s, x, y);
      opaque = opaque && Opaque(s, x, y);
    }
    if (covered) {
      lo = std::min(lo, x);
      hi = x;
    }
    if (!opaque) {
      runStart = x + 1;
    } else if (x + 1 - runStart > bestLength) {
      bestStart = runStart;
      bestLength = x + 1 - runStart;
    }
  }
  std::vector<PictureCuts::Piece> pieces;
  if (hi < lo) return pieces;
  const auto add = [&](int from, int to, bool opaque) {
    if (to > from) pieces.push_back({SDL_Rect{from, top, to - from, rows}, opaque});
  };
  if (bestLength < kShortestRun) {
    add(lo, hi + 1, false);
  } else {
    add(lo, bestStart, false);
    add(bestStart, bestStart + bestLength, true);
    add(bestStart + bestLength, hi + 1, false);
  }
  return pieces;
}

}  // namespace

std::vector<PictureCuts::Piece> PictureCuts::Of(const SDL_Surface& s) {
  std::vector<PictureCuts::Piece> pieces;
  std::vector<PictureCuts::Piece> previous;
  for (int top = 0; top < s.h; top += kBand) {
    std::vector<PictureCuts::Piece> band = BandPieces(s, top, std::min(kBand, s.h - top));
    const bool same =
        !previous.empty() && band.size() == previous.size() &&
        std::equal(band.begin(), band.end(), previous.begin(), [](const auto& a, const auto& b) {
          return a.source.x == b.source.x && a.source.w == b.source.w && a.opaque == b.opaque;
        });
    if (same) {
      for (std::size_t i = 0; i < band.size(); ++i) {
        pieces[pieces.size() - band.size() + i].source.h += band[i].source.h;
      }
    } else {
      pieces.insert(pieces.end(), band.begin(), band.end());
    }
    previous = std::move(band);
  }
  return pieces;
}

}  // namespace wp::sdl
