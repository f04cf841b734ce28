/*
 * Describes a renderer's quad to the drawing side and manages whether its material is shared or
 * its own.
 */
#include "engine/widgets/Renderer.h"

#include "engine/core/ClassBuilder.h"
#include "engine/widgets/WidgetLook.h"

namespace wp {

namespace {

/// The material's colour, over its streamed image or its picture if it has one.
bool Quad(const Component& widget, WorldQuad& quad) {
  const auto& r = static_cast<const Renderer&>(widget);
  const MaterialRef& material = r.sharedMaterial();
  // Without a material there is no quad to draw.
  if (!material) return false;
  quad.size = r.size;
  quad.colour = material->color;
  if (material->mainTexture) {
    // A main texture wins over an image. The feed points into the material itself, so it is valid
    // only while that material lives.
    quad.feed = &material->mainTexture;
  } else if (material->image) {
    quad.picture = material->image.get();
  }
  return true;
}

}  // namespace

const ClassInfo& Renderer::StaticClass() {
  static const WidgetLook look{nullptr, nullptr, &Quad, {"material"}};
  static const ClassInfo info = ClassBuilder<Renderer>("Renderer")
                                    .EngineClass()
                                    .Field("size", &Renderer::size)
                                    .Field("material", &Renderer::material_)
                                    .Drawn(look)
                                    .Build();
  return info;
}

Material& Renderer::material() {
  if (!material_) material_ = std::make_shared<Material>();
  if (!ownsMaterial_) {
    // The copy leaves the other renderers' material as it was; the flag makes later calls return
    // this same copy.
    material_ = std::make_shared<Material>(*material_);
    material_->name += " (own)";
    ownsMaterial_ = true;
  }
  return *material_;
}

void Renderer::SetMaterial(MaterialRef material) {
  material_ = std::move(material);
  // The new material may be shared, so the next material() call must copy again.
  ownsMaterial_ = false;
}

}  // namespace wp
