/*
 * Resolves asset paths under the root and shares one object per normalised path. Sprites and clips
 * need only an existing file, whose contents are not read here. Settings go through
 * ReadSettingsFile, which is handed this library and so can come back for further assets while a
 * file is still loading; the settings map marks such files with an empty entry. Materials and
 * templates are plain tables by name, filled through the Add methods.
 */
#include "engine/scene/AssetLibrary.h"

#include <algorithm>
#include <system_error>

#include "engine/core/ClassInfo.h"
#include "engine/core/Quoted.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/SettingsFileReader.h"

namespace wp {

namespace {

/// Asset paths are relative to the assets folder and stay inside it.
std::filesystem::path InsideRoot(const std::string& path) {
  const std::filesystem::path relative(path);
  // Any ".." part is refused, even one that would cancel out: "a/../b.png" throws.
  const bool leaves = std::any_of(relative.begin(), relative.end(),
                                  [](const std::filesystem::path& part) { return part == ".."; });
  if (path.empty() || relative.is_absolute() || leaves) {
    throw FieldError("expected a path inside the assets folder, not " + Quoted(path));
  }
  // Normalised so that "ui/./star.png" and "ui/star.png" share one cache key.
  return relative.lexically_normal();
}

void RequireFile(const std::filesystem::path& file) {
  // With the error code a failing file system query returns false instead of throwing, and ends in
  // the same FieldError as a missing file.
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(file, ignored)) {
    throw FieldError("no such file " + Quoted(file.string()));
  }
}

/// A file asset (a sprite or a clip: a name and a path) kept in `cache` from its first use.
template <class Asset>
std::shared_ptr<const Asset> LoadOnce(std::map<std::string, std::shared_ptr<const Asset>>& cache,
                                      const std::filesystem::path& root, const std::string& path) {
  const std::filesystem::path relative = InsideRoot(path);
  const std::string key = relative.generic_string();
  if (const auto it = cache.find(key); it != cache.end()) return it->second;
  RequireFile(root / relative);
  // For "ui/star.png" the name is "star" and the path is the whole key.
  auto asset = std::make_shared<const Asset>(Asset{relative.stem().string(), key});
  cache.emplace(key, asset);
  return asset;
}

}  // namespace

AssetLibrary::AssetLibrary(std::filesystem::path assetsRoot, const ClassRegistry& classes)
    : root_(std::move(assetsRoot)), classes_(&classes) {}

SpriteRef AssetLibrary::Sprite(const std::string& path) {
  return LoadOnce(sprites_, root_, path);
}

ClipRef AssetLibrary::Clip(const std::string& path) {
  return LoadOnce(clips_, root_, path);
}

std::shared_ptr<SettingsObject> AssetLibrary::Settings(const std::string& path,
                                                       const ClassInfo& expected) {
  const std::filesystem::path relative = InsideRoot(path);
  const std::string key = relative.generic_string();
  const std::filesystem::path file = root_ / relative;
  if (const auto it = settings_.find(key); it != settings_.end()) {
    // An empty entry has two meanings, told apart by failedSettings_: the load failed earlier, or
    // it is still running further up the call stack.
    if (it->second == nullptr) {
      throw FieldError(failedSettings_.count(key) != 0
                           ? "settings file " + Quoted(file.string()) + " has errors"
                           : "settings file " + Quoted(file.string()) + " refers back to itself");
    }
    // Classes are compared by address, so only the exact class passes, not one derived from it.
    if (&it->second->Class() != &expected) {
      throw FieldError(Quoted(file.string()) + " holds a " + it->second->Class().name + ", not a " +
                       expected.name);
    }
    return it->second;
  }
  // Checked before the entry is made, so a missing file leaves no trace and is looked for again
  // next time.
  RequireFile(file);
  // Held empty while it loads, so that a file reaching itself is caught.
  settings_.emplace(key, nullptr);
  try {
    std::shared_ptr<SettingsObject> loaded = ReadSettingsFile(file, expected, *classes_, *this);
    settings_[key] = loaded;
    return loaded;
  } catch (const FieldError&) {
    // A file of another class: the fault is the referring field's, the file may serve others.
    settings_.erase(key);
    throw;
  } catch (...) {
    // The empty entry stays, so later requests report errors without reading the file again.
    failedSettings_.insert(key);
    throw;
  }
}

void AssetLibrary::AddMaterial(const std::string& name, MaterialRef material) {
  // A name added twice keeps the later material.
  materials_[name] = std::move(material);
}

MaterialRef AssetLibrary::FindMaterial(const std::string& name) const {
  const auto it = materials_.find(name);
  return it == materials_.end() ? nullptr : it->second;
}

void AssetLibrary::AddTemplate(const std::string& name, TemplateRef root) {
  templates_[name] = root;
}

const TemplateRef* AssetLibrary::FindTemplate(const std::string& name) const {
  const auto it = templates_.find(name);
  // Points into the map, whose elements stay in place as others are added; adding the same name
  // again changes what the pointer shows.
  return it == templates_.end() ? nullptr : &it->second;
}

}  // namespace wp
