#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace wp::sdl {

/// What drawing a scene needs from disk, tried once before the first frame: every picture that
/// a drawn widget's picture fields hold (WidgetLook::pictureFields; templates included) and the
/// font. Each fault is one line,
/// "FILE: cannot read this picture: REASON", so a broken file is named at start and the frames
/// after never meet it. A picture beyond PictureBudget is no fault: a warning on `log` names it,
/// and it is drawn empty. Tried all at once (Faults) or a few files at a time (Next), for a host
/// that must not hold its thread for long.
class AssetCheck {
 public:
  /// Finds what is to be tried; `log` outlives the check.
  AssetCheck(const Scene& scene, std::filesystem::path assets, std::string fontFile,
             const Log& log);

  /// Tries up to `count` more of the files; true once every one has been tried.
  bool Next(std::size_t count);
  [[nodiscard]] const std::vector<std::string>& faults() const { return faults_; }

  [[nodiscard]] static std::vector<std::string> Faults(const Scene& scene,
                                                       const std::filesystem::path& assets,
                                                       const std::string& fontFile, const Log& log);

 private:
  void TryPicture(const std::string& path);
  void TryFont();

  std::filesystem::path assets_;
  std::string fontFile_;
  const Log* log_;
  std::vector<std::string> pictures_;  ///< in order, each once
  std::size_t tried_ = 0;              ///< of the pictures, then the font
  std::vector<std::string> faults_;
};

}  // namespace wp::sdl
