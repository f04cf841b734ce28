/*
 * Reads one named property of a game object as JSON. IsObjectProperty answers from a table while
 * ObjectProperty runs through a chain of comparisons, so a new property has to be added to both.
 * Component lookups are made on each call and nothing is cached.
 */
#include "app/ObjectProperties.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/scene/FieldCodec.h"
#include "engine/widgets/Bar.h"
#include "engine/widgets/FadeGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Renderer.h"
#include "engine/widgets/SpriteRenderer.h"
#include "engine/widgets/TextLabel.h"

namespace wp::app {

namespace {

// The size is written out and must grow with the list. A size above the number of names would
// leave empty entries at the end, and an empty name would then count as a property.
constexpr std::array<std::string_view, 12> kProperties = {
    "active",     "activeInHierarchy", "name",  "position", "localPosition", "rotation",
    "localScale", "opacity",           "color", "text",     "value",         "sprite"};

// The braced list becomes a JSON array in the order x, y, z.
nlohmann::json Vector(Vec3 v) {
  return {FloatJson(v.x), FloatJson(v.y), FloatJson(v.z)};
}

nlohmann::json ColorJson(Color c) {
  return {FloatJson(c.r), FloatJson(c.g), FloatJson(c.b), FloatJson(c.a)};
}

nlohmann::json SpriteName(const SpriteRef& sprite) {
  return sprite ? nlohmann::json(sprite->name) : nlohmann::json(nullptr);
}

}  // namespace

bool IsObjectProperty(std::string_view name) {
  for (const std::string_view p : kProperties) {
    if (p == name) return true;
  }
  return false;
}

nlohmann::json ObjectProperty(GameObject& object, std::string_view name) {
  if (name == "active") return object.activeSelf();
  if (name == "activeInHierarchy") return object.activeInHierarchy();
  if (name == "name") return object.name();
  if (name == "position") return Vector(object.position());
  if (name == "localPosition") return Vector(object.localPosition());
  if (name == "localScale") return Vector(object.localScale());
  if (name == "rotation") {
    const Quat q = object.rotation();
    return {FloatJson(q.x), FloatJson(q.y), FloatJson(q.z), FloatJson(q.w)};
  }
  // Reads only the group on the object itself; the opacity of parents is not multiplied in.
  if (name == "opacity") {
    const auto group = object.GetComponent<FadeGroup>();
    return FloatJson(group.IsValid() ? group->alpha : 1.0F);
  }
  // The first component found decides, in the order sprite renderer, image, renderer. A renderer
  // without a material falls through to null.
  if (name == "color") {
    if (const auto s = object.GetComponent<SpriteRenderer>(); s.IsValid())
      return ColorJson(s->color);
    if (const auto i = object.GetComponent<Image>(); i.IsValid()) return ColorJson(i->color);
    if (const auto r = object.GetComponent<Renderer>(); r.IsValid() && r->sharedMaterial()) {
      return ColorJson(r->sharedMaterial()->color);
    }
    return nullptr;
  }
  if (name == "text") {
    const auto label = object.GetComponent<TextLabel>();
    return label.IsValid() ? nlohmann::json(label->text) : nlohmann::json(nullptr);
  }
  if (name == "value") {
    const auto bar = object.GetComponent<Bar>();
    return bar.IsValid() ? FloatJson(bar->value) : nlohmann::json(nullptr);
  }
  // A sprite renderer that shows no sprite gives null at once, even if the object also has an
  // image.
  if (name == "sprite") {
    if (const auto s = object.GetComponent<SpriteRenderer>(); s.IsValid())
      return SpriteName(s->sprite);
    if (const auto i = object.GetComponent<Image>(); i.IsValid()) return SpriteName(i->sprite);
    return nullptr;
  }
  // An unknown name gives the same null as a missing component, so IsObjectProperty is needed to
  // tell them apart.
  return nullptr;
}

}  // namespace wp::app
