/*
 * Adds the class descriptions of the engine's own types to the registry that the caller passes in.
 * It keeps no state of its own: StaticClass() yields each description, and a class without a line
 * here is not registered by this function.
 */
#include "engine/core/EngineClasses.h"

#include "engine/core/AudioSource.h"
#include "engine/core/Bar.h"
#include "engine/core/Button.h"
#include "engine/core/Camera.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Collider.h"
#include "engine/core/FadeGroup.h"
#include "engine/core/Image.h"
#include "engine/core/Renderer.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/TextLabel.h"

namespace wp {

void RegisterEngineClasses(ClassRegistry& registry) {
  registry.Add(Bar::StaticClass());
  registry.Add(TextLabel::StaticClass());
  registry.Add(Image::StaticClass());
  registry.Add(SpriteRenderer::StaticClass());
  registry.Add(Renderer::StaticClass());
  registry.Add(FadeGroup::StaticClass());
  registry.Add(Button::StaticClass());
  registry.Add(Collider::StaticClass());
  registry.Add(Camera::StaticClass());
  registry.Add(AudioSource::StaticClass());
}

}  // namespace wp
