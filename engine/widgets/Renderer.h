#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Component.h"

namespace wp {

/// A flat quad in the world drawn with a material. Several renderers may share one material;
/// material() gives this renderer its own copy first, so a change there touches no other.
class Renderer final : public Component {
  WP_REFLECTED_CLASS()
 public:
  Renderer() = default;
  Renderer(const Renderer& other)
      : Component(other), size(other.size), material_(other.material_) {}

  Vec2 size{1, 1};  ///< world units before the object's scale

  /// This renderer's own material: a copy of the shared one, made at the first call.
  Material& material();
  /// The material as assigned, possibly shared with other renderers.
  [[nodiscard]] const MaterialRef& sharedMaterial() const { return material_; }
  /// Replaces the material by another (shared) one.
  void SetMaterial(MaterialRef material);

 private:
  MaterialRef material_;
  bool ownsMaterial_ = false;
};

}  // namespace wp
