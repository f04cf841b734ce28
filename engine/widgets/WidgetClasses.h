#pragma once

namespace wp {

class ClassRegistry;

/// Adds the engine's own component classes (bars, labels, images, sprites, renderers, fade
/// groups, buttons, colliders, cameras, sound players) to a registry.
void RegisterWidgetClasses(ClassRegistry& registry);

}  // namespace wp
