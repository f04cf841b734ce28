#pragma once

#include <filesystem>
#include <iosfwd>

namespace wp::app {

/// `wanderpet check-scene [FILE]`: prints every fault of the scene file as "error: ..." on `err`
/// and every reference of the game's components left empty as "warning: ..." on `out`.
/// Returns 2 when there was an error, else 0.
int RunCheckScene(const std::filesystem::path& scene, const std::filesystem::path& assetsRoot,
                  std::ostream& out, std::ostream& err);

}  // namespace wp::app
