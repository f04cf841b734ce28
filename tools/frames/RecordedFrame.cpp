/*
 * Keeps a list of the draw calls made on an SDL renderer and can issue those for the output again.
 * Each recording method reads the target, colours and blend back from SDL at the moment of the
 * call, because later calls may change them. Vertices and indices of all geometry calls share two
 * growing arrays, and each call holds its offsets into them. Reset empties everything before
 * another recording; otherwise new calls are added to the old ones.
 */
#include "tools/frames/RecordedFrame.h"

#include <algorithm>

namespace wp::sdl {
namespace {

SDL_Color DrawColour(SDL_Renderer* renderer) {
  SDL_Color c{};
  SDL_GetRenderDrawColor(renderer, &c.r, &c.g, &c.b, &c.a);
  return c;
}

SDL_BlendMode DrawBlend(SDL_Renderer* renderer) {
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  SDL_GetRenderDrawBlendMode(renderer, &mode);
  return mode;
}

}  // namespace

void RecordedFrame::Clear(SDL_Renderer* renderer) {
  Call call;
  call.kind = Call::Kind::kClear;
  call.target = SDL_GetRenderTarget(renderer);
  call.colour = DrawColour(renderer);
  calls_.push_back(call);
}

// The mods and blend belong to the texture, not the renderer, so they are read from it here. The
// angle is not passed in and stays 0.
void RecordedFrame::Copy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source,
                         const SDL_FRect& destination) {
  Call call;
  call.kind = Call::Kind::kCopy;
  call.target = SDL_GetRenderTarget(renderer);
  call.texture = texture;
  if (source != nullptr) {
    call.source = *source;
  } else {
    // No source means the whole texture: x and y stay 0 and the size is asked of SDL, so Replay
    // has a real rectangle to pass.
    SDL_QueryTexture(texture, nullptr, nullptr, &call.source.w, &call.source.h);
  }
  call.destination = destination;
  SDL_GetTextureColorMod(texture, &call.colour.r, &call.colour.g, &call.colour.b);
  SDL_GetTextureAlphaMod(texture, &call.colour.a);
  SDL_GetTextureBlendMode(texture, &call.blend);
  calls_.push_back(call);
}

void RecordedFrame::Fill(SDL_Renderer* renderer, const SDL_FRect* rect) {
  Call call;
  call.kind = Call::Kind::kFill;
  call.target = SDL_GetRenderTarget(renderer);
  if (rect != nullptr) {
    call.destination = *rect;
  } else {
    // The whole target: what SDL fills for none, in the same logical units.
    SDL_Rect view{};
    SDL_RenderGetViewport(renderer, &view);
    call.destination = SDL_FRect{0, 0, static_cast<float>(view.w), static_cast<float>(view.h)};
  }
  call.colour = DrawColour(renderer);
  call.blend = DrawBlend(renderer);
  calls_.push_back(call);
}

void RecordedFrame::Geometry(SDL_Renderer* renderer, SDL_Texture* texture,
                             const SDL_Vertex* vertices, int vertexCount, const int* indices,
                             int indexCount) {
  Call call;
  call.kind = Call::Kind::kGeometry;
  call.target = SDL_GetRenderTarget(renderer);
  call.texture = texture;
  if (texture != nullptr) {
    SDL_GetTextureBlendMode(texture, &call.blend);
  } else {
    // Without a texture, SDL blends geometry by the renderer's draw blend mode.
    call.blend = DrawBlend(renderer);
  }
  // Offsets are taken before the insert, and are not pointers, since a growing vector moves its
  // contents. After one call of 4 vertices and 6 indices, the next starts at vertex 4 and index 6.
  call.firstVertex = vertices_.size();
  call.vertexCount = static_cast<std::size_t>(vertexCount);
  call.firstIndex = indices_.size();
  call.indexCount = static_cast<std::size_t>(indexCount);
  vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
  // Indices are stored unchanged, counted from their own call's first vertex; Replay passes a
  // pointer to that vertex, so they still fit.
  indices_.insert(indices_.end(), indices, indices + indexCount);
  calls_.push_back(call);
}

std::size_t RecordedFrame::offOutput() const {
  // SDL reports a null target when drawing goes to the output.
  return static_cast<std::size_t>(std::count_if(calls_.begin(), calls_.end(),
                                                [](const Call& c) { return c.target != nullptr; }));
}

void RecordedFrame::Reset() {
  calls_.clear();
  vertices_.clear();
  indices_.clear();
}

// Draws on whichever target is current, and leaves the renderer's draw state and the textures'
// mods and blends changed.
void RecordedFrame::Replay(SDL_Renderer* renderer) const {
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  for (const Call& c : calls_) {
    if (c.target != nullptr) continue;
    switch (c.kind) {
      case Call::Kind::kClear:
        break;  // the one clear above
      case Call::Kind::kCopy:
        SDL_SetTextureColorMod(c.texture, c.colour.r, c.colour.g, c.colour.b);
        SDL_SetTextureAlphaMod(c.texture, c.colour.a);
        SDL_SetTextureBlendMode(c.texture, c.blend);
        SDL_RenderCopyExF(renderer, c.texture, &c.source, &c.destination, c.angle, nullptr,
                          SDL_FLIP_NONE);
        break;
      case Call::Kind::kFill:
        SDL_SetRenderDrawBlendMode(renderer, c.blend);
        SDL_SetRenderDrawColor(renderer, c.colour.r, c.colour.g, c.colour.b, c.colour.a);
        SDL_RenderFillRectF(renderer, &c.destination);
        break;
      case Call::Kind::kGeometry:
        if (c.texture != nullptr) {
          // Vertices carry their own colours, so mods left by an earlier copy of this texture go
          // back to neutral.
          SDL_SetTextureColorMod(c.texture, 255, 255, 255);
          SDL_SetTextureAlphaMod(c.texture, 255);
          SDL_SetTextureBlendMode(c.texture, c.blend);
        } else {
          SDL_SetRenderDrawBlendMode(renderer, c.blend);
        }
        SDL_RenderGeometry(renderer, c.texture, vertices_.data() + c.firstVertex,
                           static_cast<int>(c.vertexCount), indices_.data() + c.firstIndex,
                           static_cast<int>(c.indexCount));
        break;
    }
  }
}

}  // namespace wp::sdl
