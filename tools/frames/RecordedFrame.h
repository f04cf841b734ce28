#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/platform/sdl/DrawRecorder.h"

namespace wp::sdl {

/// What a frame hands SDL, call by call: each copy's texture, source and destination, colour
/// and alpha mod, blend and angle, each fill's rectangle and colour, each turned quad's
/// vertices. A benchmark gives one to a FrameDrawer (FrameDrawer::Record) for one frame and
/// draws the same calls again with none of the game's work around them (Replay), to tell what
/// the game adds to what SDL costs for the same rectangles. The game gives none.
class RecordedFrame final : public DrawRecorder {
 public:
  struct Call {
    enum class Kind : std::uint8_t { kClear, kCopy, kFill, kGeometry };
    Kind kind = Kind::kCopy;
    SDL_Texture* target = nullptr;   ///< what it was drawn on: none for the output
    SDL_Texture* texture = nullptr;  ///< of a copy, or of a turned quad (none: a colour)
    SDL_Rect source{};
    SDL_FRect destination{};  ///< of a copy or a fill, in the renderer's logical units
    SDL_Color colour{};       ///< a copy's colour and alpha mod, a fill's or a clear's colour
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    double angle = 0;
    std::size_t firstVertex = 0;  ///< a turned quad's, in vertices()
    std::size_t vertexCount = 0;
    std::size_t firstIndex = 0;  ///< in indices()
    std::size_t indexCount = 0;
  };

  /// Each of these notes the call just made on `renderer`, with the state it was made in.
  void Clear(SDL_Renderer* renderer) override;
  void Copy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source,
            const SDL_FRect& destination) override;
  void Fill(SDL_Renderer* renderer, const SDL_FRect* rect) override;
  void Geometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices,
                int vertexCount, const int* indices, int indexCount) override;

  [[nodiscard]] const std::vector<Call>& calls() const { return calls_; }
  [[nodiscard]] const std::vector<SDL_Vertex>& vertices() const { return vertices_; }
  [[nodiscard]] const std::vector<int>& indices() const { return indices_; }
  /// The calls made on a texture of the game's own rather than on the output.
  [[nodiscard]] std::size_t offOutput() const;
  void Reset();

  /// Draws what went to the output again as a plain program would: one clear (black), then each
  /// copy as one SDL_RenderCopyExF with its recorded mods and blend, each fill as one fill,
  /// each turned quad as one SDL_RenderGeometry. The textures must still be alive.
  void Replay(SDL_Renderer* renderer) const;

 private:
  std::vector<Call> calls_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace wp::sdl
