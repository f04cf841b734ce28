#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace wp::sdl {

/// The part of the output a frame repaints: the bounds, in output pixels, of everything drawn
/// differently from the frame on the screen. A thing that moved counts where it was and where
/// it is.
class RedrawRegion {
 public:
  void Clear() { bounds_ = SDL_Rect{0, 0, 0, 0}; }
  /// Adds a rectangle; an empty one adds nothing.
  void Add(const SDL_Rect& rect);
  [[nodiscard]] bool empty() const { return bounds_.w <= 0 || bounds_.h <= 0; }
  [[nodiscard]] const SDL_Rect& bounds() const { return bounds_; }
  [[nodiscard]] std::int64_t area() const {
    return empty() ? 0 : static_cast<std::int64_t>(bounds_.w) * bounds_.h;
  }

  /// Adds where two lists of things drawn, in drawing order, differ: `now` against `then`.
  /// They are matched in order, so that a thing added or taken away leaves the others matched;
  /// whatever finds no equal (`same`) adds its rectangle (`rectOf`).
  template <class T, class Same, class RectOf>
  void AddChanges(const std::vector<T>& now, const std::vector<T>& then, Same same, RectOf rectOf) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < now.size() && j < then.size()) {
      if (same(now[i], then[j])) {
        ++i;
        ++j;
      } else if (j + 1 < then.size() && same(now[i], then[j + 1])) {
        Add(rectOf(then[j++]));  // gone
      } else if (i + 1 < now.size() && same(now[i + 1], then[j])) {
        Add(rectOf(now[i++]));  // new
      } else {
        Add(rectOf(now[i++]));
        Add(rectOf(then[j++]));
      }
    }
    for (; i < now.size(); ++i) Add(rectOf(now[i]));
    for (; j < then.size(); ++j) Add(rectOf(then[j]));
  }

 private:
  SDL_Rect bounds_{0, 0, 0, 0};
};

}  // namespace wp::sdl
