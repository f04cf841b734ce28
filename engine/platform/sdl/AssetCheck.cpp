/*
 * Collects the picture paths a scene's components hold, then tries to load each one and open the
 * font, keeping a fault line for each failure. The constructor only builds the list, and Next does
 * the disk work, with tried_ marking how far it has got. Faults runs the same steps to the end in
 * one call.
 */
#include "engine/platform/sdl/AssetCheck.h"

#include <SDL_ttf.h>

#include <set>
#include <utility>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/platform/sdl/ImageCache.h"
#include "engine/widgets/WidgetLook.h"

namespace wp::sdl {

AssetCheck::AssetCheck(const Scene& scene, std::filesystem::path assets, std::string fontFile,
                       const Log& log)
    : assets_(std::move(assets)), fontFile_(std::move(fontFile)), log_(&log) {
  // The set drops duplicates, so a picture shared by several widgets is loaded and reported once.
  std::set<std::string> pictures;
  std::vector<const Sprite*> held;
  for (const Id id : scene.componentOrder()) {
    Component* c = scene.TryComponent(id);
    if (c == nullptr || c->Class().look == nullptr) continue;
    held.clear();
    PicturesOf(*c, *c->Class().look, held);
    for (const Sprite* sprite : held) pictures.insert(sprite->path);
  }
  pictures_.assign(pictures.begin(), pictures.end());
}

bool AssetCheck::Next(std::size_t count) {
  // The index one past the last picture stands for the font: with 3 pictures, tried_ 0 to 2 are
  // pictures, 3 is the font and 4 means done.
  for (; count > 0 && tried_ <= pictures_.size(); --count, ++tried_) {
    if (tried_ < pictures_.size()) {
      TryPicture(pictures_[tried_]);
    } else {
      TryFont();
    }
  }
  return tried_ > pictures_.size();
}

void AssetCheck::TryPicture(const std::string& path) {
  const std::filesystem::path file = assets_ / path;
  // A small size keeps the trial cheap; the file is parsed all the same.
  ImageCache::LoadFault fault;
  SDL_Surface* surface = ImageCache::Load(file, 16, 16, &fault);
  if (surface == nullptr && fault.tooCostly) {
    log_->Warning(file.string() + ": too costly to draw (" + fault.reason + "); it is drawn empty");
  } else if (surface == nullptr) {
    faults_.push_back(file.string() + ": cannot read this picture: " + fault.reason);
  } else {
    SDL_FreeSurface(surface);
  }
}

void AssetCheck::TryFont() {
  // A failed start needs no check here, since opening the font then fails too and is recorded as a
  // fault.
  if (TTF_WasInit() == 0) TTF_Init();
  if (TTF_Font* font = TTF_OpenFont(fontFile_.c_str(), 12)) {
    TTF_CloseFont(font);
  } else {
    faults_.push_back(fontFile_ + ": cannot read the font: " + TTF_GetError());
  }
}

std::vector<std::string> AssetCheck::Faults(const Scene& scene, const std::filesystem::path& assets,
                                            const std::string& fontFile, const Log& log) {
  AssetCheck check(scene, assets, fontFile, log);
  while (!check.Next(1)) {
  }
  return check.faults();
}

}  // namespace wp::sdl
