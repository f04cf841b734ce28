/*
 * Hands a fixed list of widget ClassInfo objects to the registry it is given, and keeps no state
 * of its own.
 */
#include "engine/widgets/WidgetClasses.h"

#include "engine/core/ClassRegistry.h"
#include "engine/widgets/AudioSource.h"
#include "engine/widgets/Bar.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Camera.h"
#include "engine/widgets/Collider.h"
#include "engine/widgets/FadeGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ProgressRing.h"
#include "engine/widgets/Renderer.h"
#include "engine/widgets/SpriteRenderer.h"
#include "engine/widgets/TextLabel.h"

namespace wp {

// A new widget class needs its include and a line here to be registered by this call. TextLabel
// and SpriteRenderer build their info on the first StaticClass call and return the same object
// afterwards.
void RegisterWidgetClasses(ClassRegistry& registry) {
  registry.Add(Bar::StaticClass());
  registry.Add(TextLabel::StaticClass());
  registry.Add(Image::StaticClass());
  registry.Add(ProgressRing::StaticClass());
  registry.Add(SpriteRenderer::StaticClass());
  registry.Add(Renderer::StaticClass());
  registry.Add(FadeGroup::StaticClass());
  registry.Add(Button::StaticClass());
  registry.Add(Collider::StaticClass());
  registry.Add(Camera::StaticClass());
  registry.Add(AudioSource::StaticClass());
  registry.Add(Panel::StaticClass());
}

}  // namespace wp
