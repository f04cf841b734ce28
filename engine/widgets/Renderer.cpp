/*
 * Shares a material between renderers until one asks for its own through material(), which copies
 * it once and then returns that same copy.
 */
#include "engine/widgets/Renderer.h"

#include "engine/core/ClassBuilder.h"

namespace wp {

const ClassInfo& Renderer::StaticClass() {
  static const ClassInfo info = ClassBuilder<Renderer>("Renderer")
                                    .EngineClass()
                                    .Field("size", &Renderer::size)
                                    .Field("material", &Renderer::material_)
                                    .Build();
  return info;
}

Material& Renderer::material() {
  // With no material assigned, a default one stands in and is copied below like a shared one.
  if (!material_) material_ = std::make_shared<Material>();
  if (!ownsMaterial_) {
    material_ = std::make_shared<Material>(*material_);
    material_->name += " (own)";
    ownsMaterial_ = true;
  }
  return *material_;
}

void Renderer::SetMaterial(MaterialRef material) {
  material_ = std::move(material);
  // Makes the next material() call copy the new material instead of changing the shared one.
  ownsMaterial_ = false;
}

}  // namespace wp
