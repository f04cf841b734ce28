// Stand-in until the scene reader lands.
#include "engine/scene/AssetLibrary.h"

namespace wp {

AssetLibrary::AssetLibrary(std::filesystem::path assetsRoot, const ClassRegistry& classes)
    : root_(std::move(assetsRoot)), classes_(&classes) {}

}  // namespace wp
