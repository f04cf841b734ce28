#include "engine/scene/FieldCodec.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/NumberText.h"
#include "engine/core/Reflected.h"
#include "engine/core/SettingsObject.h"
#include "engine/core/TemplateRef.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/JsonValues.h"
#include "engine/scene/ObjectPath.h"

namespace wp {

namespace {

using Json = nlohmann::json;

/// The elements of a JSON array, each read by `read`; the field changes only when all fit.
template <class T, class ReadOne>
std::vector<T> ReadList(const Json& value, const char* expected, ReadOne read) {
  if (!value.is_array()) throw FieldError(std::string("expected ") + expected);
  std::vector<T> list;
  list.reserve(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    try {
      list.push_back(read(value[i]));
    } catch (const FieldError& e) {
      throw FieldError("element " + std::to_string(i) + ": " + e.what());
    }
  }
  return list;
}

ComponentRefBase ReadComponent(const Json& value, const ClassInfo& target,
                               const ReferenceContext& context) {
  const ObjectRef object = JsonObjectPath(value, context);
  if (!object.IsValid()) return {};
  const Id id = object->FindComponentId(target);
  if (id.IsNull()) {
    throw FieldError("object '" + value.get<std::string>() + "' has no " + target.name);
  }
  return {context.scene, id};
}

/// An asset named by a string, or nothing for null.
template <class Load>
auto ReadAsset(const Json& value, const char* expected, Load load) -> decltype(load("")) {
  if (value.is_null()) return {};
  if (!value.is_string()) throw FieldError(std::string("expected ") + expected + " or null");
  return load(value.get<std::string>());
}

MaterialRef ReadMaterial(const Json& value, const ReferenceContext& context) {
  return ReadAsset(value, "a material name", [&](const std::string& name) {
    MaterialRef material = context.assets->FindMaterial(name);
    if (material == nullptr) throw FieldError("no material '" + name + "'");
    return material;
  });
}

SpriteRef ReadSprite(const Json& value, const ReferenceContext& context) {
  return ReadAsset(value, "a file path",
                   [&](const std::string& path) { return context.assets->Sprite(path); });
}

TemplateRef ReadTemplate(const Json& value, const ReferenceContext& context) {
  return ReadAsset(value, "a template name", [&](const std::string& name) {
    if (context.scene == nullptr) throw FieldError("a settings file cannot refer to templates");
    const TemplateRef* found = context.assets->FindTemplate(name);
    if (found == nullptr) throw FieldError("no template '" + name + "'");
    return *found;
  });
}

Json ObjectName(const ObjectRef& ref) {
  const GameObject* object = ref.TryGet();
  return object == nullptr ? Json(nullptr) : Json(object->name());
}

template <class Ptr>
Json AssetName(const Ptr& asset) {
  return asset == nullptr ? Json(nullptr) : Json(asset->name);
}

template <class T, class WriteOne>
Json WriteList(const std::vector<T>& list, WriteOne write) {
  Json array = Json::array();
  for (const T& element : list) array.push_back(write(element));
  return array;
}

}  // namespace

void ReadField(const FieldInfo& field, Reflected& instance, const nlohmann::json& value,
               const ReferenceContext& context) {
  switch (field.type) {
    case FieldType::kInt:
      field.Get<int>(instance) = JsonInt(value);
      return;
    case FieldType::kFloat:
      field.Get<float>(instance) = JsonFloat(value);
      return;
    case FieldType::kBool:
      field.Get<bool>(instance) = JsonBool(value);
      return;
    case FieldType::kString:
      field.Get<std::string>(instance) = JsonString(value);
      return;
    case FieldType::kVec2:
      field.Get<Vec2>(instance) = JsonVec2(value);
      return;
    case FieldType::kVec3:
      field.Get<Vec3>(instance) = JsonVec3(value);
      return;
    case FieldType::kColor:
      field.Get<Color>(instance) = JsonColor(value);
      return;
    case FieldType::kIntList:
      field.Get<std::vector<int>>(instance) =
          ReadList<int>(value, "an array of integers", [](const Json& v) { return JsonInt(v); });
      return;
    case FieldType::kObject:
      field.Get<ObjectRef>(instance) = JsonObjectPath(value, context);
      return;
    case FieldType::kObjectList:
      field.Get<std::vector<ObjectRef>>(instance) =
          ReadList<ObjectRef>(value, "an array of object paths",
                              [&](const Json& v) { return JsonObjectPath(v, context); });
      return;
    case FieldType::kComponent:
      field.Get<ComponentRefBase>(instance) = ReadComponent(value, *field.target, context);
      return;
    case FieldType::kSprite:
      field.Get<SpriteRef>(instance) = ReadSprite(value, context);
      return;
    case FieldType::kSpriteList:
      field.Get<std::vector<SpriteRef>>(instance) = ReadList<SpriteRef>(
          value, "an array of file paths", [&](const Json& v) { return ReadSprite(v, context); });
      return;
    case FieldType::kMaterial:
      field.Get<MaterialRef>(instance) = ReadMaterial(value, context);
      return;
    case FieldType::kMaterialList:
      field.Get<std::vector<MaterialRef>>(instance) =
          ReadList<MaterialRef>(value, "an array of material names",
                                [&](const Json& v) { return ReadMaterial(v, context); });
      return;
    case FieldType::kClip:
      field.Get<ClipRef>(instance) = ReadAsset(value, "a file path", [&](const std::string& path) {
        return context.assets->Clip(path);
      });
      return;
    case FieldType::kSettings:
      field.Get<SettingsRefBase>(instance).Reset(ReadAsset(
          value, "a file path",
          [&](const std::string& path) { return context.assets->Settings(path, *field.target); }));
      return;
    case FieldType::kTemplate:
      field.Get<TemplateRef>(instance) = ReadTemplate(value, context);
      return;
  }
}

nlohmann::json WriteField(const FieldInfo& field, Reflected& instance) {
  const auto numbers = [](const auto& v) {
    Json array = Json::array();
    for (int i = 0; i < v.length(); ++i) array.push_back(FloatJson(v[i]));
    return array;
  };
  switch (field.type) {
    case FieldType::kInt:
      return field.Get<int>(instance);
    case FieldType::kFloat:
      return FloatJson(field.Get<float>(instance));
    case FieldType::kBool:
      return field.Get<bool>(instance);
    case FieldType::kString:
      return field.Get<std::string>(instance);
    case FieldType::kVec2:
      return numbers(field.Get<Vec2>(instance));
    case FieldType::kVec3:
      return numbers(field.Get<Vec3>(instance));
    case FieldType::kColor:
      return numbers(field.Get<Color>(instance));
    case FieldType::kIntList:
      return field.Get<std::vector<int>>(instance);
    case FieldType::kObject:
      return ObjectName(field.Get<ObjectRef>(instance));
    case FieldType::kObjectList:
      return WriteList(field.Get<std::vector<ObjectRef>>(instance), ObjectName);
    case FieldType::kComponent:
      return ObjectName(field.Get<ComponentRefBase>(instance).object());
    case FieldType::kSprite:
      return AssetName(field.Get<SpriteRef>(instance));
    case FieldType::kSpriteList:
      return WriteList(field.Get<std::vector<SpriteRef>>(instance), AssetName<SpriteRef>);
    case FieldType::kMaterial:
      return AssetName(field.Get<MaterialRef>(instance));
    case FieldType::kMaterialList:
      return WriteList(field.Get<std::vector<MaterialRef>>(instance), AssetName<MaterialRef>);
    case FieldType::kClip:
      return AssetName(field.Get<ClipRef>(instance));
    case FieldType::kSettings:
      return AssetName(field.Get<SettingsRefBase>(instance).shared());
    case FieldType::kTemplate:
      return ObjectName(field.Get<TemplateRef>(instance).root);
  }
  return nullptr;
}

nlohmann::json FloatJson(float value) {
  if (!std::isfinite(value)) return nullptr;
  constexpr float kExact = 9007199254740992.0F;  // 2^53: every whole double up to it is exact
  if (value == std::trunc(value) && std::fabs(value) <= kExact) {
    return static_cast<std::int64_t>(value);
  }
  // The double nearest the shortest float text, so that the JSON printer shows that text.
  return std::stod(FormatFloat(value));
}

bool IsReferenceField(FieldType type) {
  switch (type) {
    case FieldType::kObject:
    case FieldType::kObjectList:
    case FieldType::kComponent:
    case FieldType::kSprite:
    case FieldType::kSpriteList:
    case FieldType::kMaterial:
    case FieldType::kMaterialList:
    case FieldType::kClip:
    case FieldType::kSettings:
    case FieldType::kTemplate:
      return true;
    default:
      return false;
  }
}

}  // namespace wp
