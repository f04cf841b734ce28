#pragma once

#include <string_view>

namespace wp::fuzz {

/// The bytes as a picture of the game's, an SVG drawing: tried as the start-up check tries it,
/// then made by the image cache and drawn off-screen at two sizes, as a frame draws it.
void ReadSvg(std::string_view bytes);
/// The same for a PNG.
void ReadPng(std::string_view bytes);

}  // namespace wp::fuzz
