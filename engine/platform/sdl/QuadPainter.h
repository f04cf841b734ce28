#pragma once

#include <SDL.h>

#include <array>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/core/Math.h"
#include "engine/platform/sdl/DrawRecorder.h"
#include "engine/platform/sdl/WorldView.h"

namespace wp::sdl {

/// Draws a flat quad of the world (centred on its object, in its local x-y plane, local +y up)
/// onto the logical screen. A quad that faces the camera square goes out as one rectangle; one
/// turned in depth is cut into a grid so its texture keeps its perspective, since the renderer
/// maps a texture affinely per triangle.
class QuadPainter {
 public:
  /// The projected corners, top-left, top-right, bottom-right, bottom-left: screen x, y, depth.
  using Corners = std::array<Vec3, 4>;

  explicit QuadPainter(SDL_Renderer* renderer);

  /// Projects a quad of `size` through `toWorld`; false when any part of it is behind the
  /// near plane or all of it is off screen, so there is nothing to draw.
  [[nodiscard]] static bool Project(const WorldView& view, const glm::mat4& toWorld, Vec2 size,
                                    Vec2 screen, Corners& out);
  /// Whether the quad faces the camera square, so it lands on the screen as an upright
  /// rectangle from corner 0 to corner 2.
  [[nodiscard]] static bool IsSquare(const Corners& corners);
  /// The quad's drawn size in output pixels: its longer opposite edges.
  [[nodiscard]] static Vec2 PixelSize(const Corners& corners, float outputScale);

  /// The whole of a texture, as a fraction of its width and height.
  static constexpr SDL_FRect kWhole{0, 0, 1, 1};

  /// Draws the quad with `texture` (its part `uv`, in fractions of its width and height,
  /// tinted by `colour`) or, without one, filled with `colour`; blended or copied as `blend`
  /// says. `scale` and `offset` move the grid's points (p × scale − offset), to draw into a
  /// texture of output pixels rather than onto the logical screen.
  void Draw(const WorldView& view, const glm::mat4& toWorld, Vec2 size, const Corners& corners,
            SDL_Texture* texture, SDL_Color colour, bool blend, float scale = 1,
            Vec2 offset = {0, 0}, const SDL_FRect& uv = kWhole);
  /// Notes every call it makes in `recorder` from now on; none stops.
  void Record(DrawRecorder* recorder) { recorder_ = recorder; }

 private:
  SDL_Renderer* renderer_;
  DrawRecorder* recorder_ = nullptr;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace wp::sdl
