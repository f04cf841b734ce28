#pragma once

#include <SDL.h>

namespace wp::sdl {

/// Told of each call a frame hands SDL, just after it is made on `renderer`, with the state it
/// was made in: each copy's texture, source and destination, each fill, each turned quad's
/// vertices. A benchmark gives one to a FrameDrawer (FrameDrawer::Record) for one frame, to draw
/// the same calls again with none of the game's work around them (tools/frames/RecordedFrame).
/// The game gives none.
class DrawRecorder {
 public:
  virtual ~DrawRecorder() = default;
  virtual void Clear(SDL_Renderer* renderer) = 0;
  virtual void Copy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source,
                    const SDL_FRect& destination) = 0;
  virtual void Fill(SDL_Renderer* renderer, const SDL_FRect* rect) = 0;
  virtual void Geometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices,
                        int vertexCount, const int* indices, int indexCount) = 0;
};

}  // namespace wp::sdl
