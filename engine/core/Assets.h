#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace wp {

/// An image to draw, loaded from a file under Assets/ by whoever draws it.
struct Sprite {
  std::string name;  ///< what paths and texts show: the file name without its folder and ending
  std::string path;  ///< relative to Assets/
};

/// Pixels that a platform keeps where they arrive (a browser's video element) instead of copying
/// them into a Texture's `rgba` every frame.
class TextureSource {
 public:
  TextureSource() = default;
  TextureSource(const TextureSource&) = delete;
  TextureSource& operator=(const TextureSource&) = delete;
  virtual ~TextureSource() = default;
  /// Writes the newest image, RGBA of the texture's width and height, into the GPU texture that
  /// the drawer has bound.
  virtual void WriteIntoBoundTexture() const = 0;
};

/// RGBA pixels, row by row; a camera feed writes its frames into one.
struct Texture {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
  std::uint64_t serial = 0;  ///< grows with every new image, so a drawer knows when to upload
  /// Where the pixels are while they do not pass through `rgba`; null for most textures.
  const TextureSource* source = nullptr;
  /// Whether the latest frame shows the texture, as its drawer says: a camera runs only while
  /// its image is seen.
  bool onScreen = false;
};

/// A look shared by every renderer that uses it, unless one takes its own copy.
struct Material {
  std::string name;
  Color color{1, 1, 1, 1};               ///< the main colour
  std::shared_ptr<Texture> mainTexture;  ///< may be empty
  std::shared_ptr<const Sprite> image;   ///< a picture file used as the main texture, if any
};

/// A piece of recorded sound held for the scene.
struct AudioClip {
  std::string name;  ///< what texts show: the file name without its folder and ending
  std::string path;  ///< relative to Assets/
};

using SpriteRef = std::shared_ptr<const Sprite>;
using MaterialRef = std::shared_ptr<Material>;
using ClipRef = std::shared_ptr<const AudioClip>;

}  // namespace wp
