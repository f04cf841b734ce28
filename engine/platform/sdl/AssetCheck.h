#pragma once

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
/// and it is drawn empty.
class AssetCheck {
 public:
  [[nodiscard]] static std::vector<std::string> Faults(const Scene& scene,
                                                       const std::filesystem::path& assets,
                                                       const std::string& fontFile, const Log& log);
};

}  // namespace wp::sdl
