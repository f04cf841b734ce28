#pragma once

#include <string_view>

namespace wp::fuzz {

/// The bytes as `sim --render PLACE --render-size SIZE`: the first byte picks the place (a new
/// file, an older picture of that name, /dev/null, /dev/full, a folder, a missing folder), the
/// rest up to a line's end is the size, and what follows that line, if anything, is a scene
/// drawn in place of the main one. A run that says it wrote the picture wrote a whole PNG
/// of that size; one that failed left an older picture as it was.
void ApplyRenderOptions(std::string_view bytes);

}  // namespace wp::fuzz
