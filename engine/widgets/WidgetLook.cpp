/*
 * Collects the pictures a widget refers to now, by walking the field names in its look and reading
 * each field through reflection. The field's type selects how it is read, and both Add overloads
 * skip unset references, so an empty slot adds nothing.
 */
#include "engine/widgets/WidgetLook.h"

#include <stdexcept>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"

namespace wp {

namespace {

void Add(const SpriteRef& sprite, std::vector<const Sprite*>& out) {
  if (sprite) out.push_back(sprite.get());
}

void Add(const MaterialRef& material, std::vector<const Sprite*>& out) {
  if (material) Add(material->image, out);
}

}  // namespace

// Earlier entries in out stay, and repeated pictures are kept. The pointers are borrowed, and a
// throw leaves those already appended in place.
void PicturesOf(Component& widget, const WidgetLook& look, std::vector<const Sprite*>& out) {
  const ClassInfo& cls = widget.Class();
  for (const std::string& name : look.pictureFields) {
    const FieldInfo* field = cls.FindField(name);
    if (field == nullptr) {
      throw std::logic_error(cls.name + " draws pictures from a field it does not have: " + name);
    }
    switch (field->type) {
      case FieldType::kSprite:
        Add(field->Get<SpriteRef>(widget), out);
        break;
      case FieldType::kSpriteList:
        for (const SpriteRef& s : field->Get<std::vector<SpriteRef>>(widget)) Add(s, out);
        break;
      case FieldType::kMaterial:
        Add(field->Get<MaterialRef>(widget), out);
        break;
      case FieldType::kMaterialList:
        for (const MaterialRef& m : field->Get<std::vector<MaterialRef>>(widget)) Add(m, out);
        break;
      default:
        throw std::logic_error(cls.name + "." + name + " holds no picture");
    }
  }
}

}  // namespace wp
