#include "engine/platform/sdl/AssetCheck.h"

#include <SDL_ttf.h>

#include <set>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/platform/sdl/ImageCache.h"
#include "engine/widgets/WidgetLook.h"

namespace wp::sdl {

std::vector<std::string> AssetCheck::Faults(const Scene& scene, const std::filesystem::path& assets,
                                            const std::string& fontFile, const Log& log) {
  std::set<std::string> pictures;
  std::vector<const Sprite*> held;
  for (const Id id : scene.componentOrder()) {
    Component* c = scene.TryComponent(id);
    if (c == nullptr || c->Class().look == nullptr) continue;
    held.clear();
    PicturesOf(*c, *c->Class().look, held);
    for (const Sprite* sprite : held) pictures.insert(sprite->path);
  }
  std::vector<std::string> faults;
  for (const std::string& path : pictures) {
    const std::filesystem::path file = assets / path;
    // A small size keeps the trial cheap; the file is parsed all the same.
    ImageCache::LoadFault fault;
    SDL_Surface* surface = ImageCache::Load(file, 16, 16, &fault);
    if (surface == nullptr && fault.tooCostly) {
      log.Warning(file.string() + ": too costly to draw (" + fault.reason + "); it is drawn empty");
    } else if (surface == nullptr) {
      faults.push_back(file.string() + ": cannot read this picture: " + fault.reason);
    } else {
      SDL_FreeSurface(surface);
    }
  }
  if (TTF_WasInit() == 0) TTF_Init();
  if (TTF_Font* font = TTF_OpenFont(fontFile.c_str(), 12)) {
    TTF_CloseFont(font);
  } else {
    faults.push_back(fontFile + ": cannot read the font: " + TTF_GetError());
  }
  return faults;
}

}  // namespace wp::sdl
