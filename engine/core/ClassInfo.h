#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Ref.h"

namespace wp {

class Reflected;
class Component;
class SettingsObject;

/// What a reflected field holds. The C++ type of each is given beside it.
enum class FieldType {
  kInt,           ///< int
  kFloat,         ///< float
  kBool,          ///< bool
  kString,        ///< std::string
  kVec2,          ///< Vec2
  kVec3,          ///< Vec3
  kColor,         ///< Color
  kIntList,       ///< std::vector<int>
  kObject,        ///< ObjectRef
  kObjectList,    ///< std::vector<ObjectRef>
  kComponent,     ///< Ref<T> (FieldInfo::target names T), reached as ComponentRefBase
  kSprite,        ///< SpriteRef
  kSpriteList,    ///< std::vector<SpriteRef>
  kMaterial,      ///< MaterialRef
  kMaterialList,  ///< std::vector<MaterialRef>
  kClip,          ///< ClipRef
  kSettings,      ///< SettingsRef<T> (FieldInfo::target names T), reached as SettingsRefBase
  kTemplate,      ///< TemplateRef
};

/// "integer", "float", ... : how messages name a field's type.
[[nodiscard]] std::string_view FieldTypeName(FieldType type);

/// One field of a reflected class, in declaration order.
struct FieldInfo {
  std::string name;
  FieldType type = FieldType::kInt;
  std::string group;                         ///< the label it is grouped under; empty for none
  const struct ClassInfo* target = nullptr;  ///< the class of a component or settings reference
  bool isPrivate = false;                    ///< private, but carried in the scene data
  std::string heading;      ///< settings objects: the heading shown above the field
  std::string description;  ///< settings objects: what the field means
  /// The address of the field in an instance; its type is the one FieldType names.
  std::function<void*(Reflected&)> address;

  template <class M>
  [[nodiscard]] M& Get(Reflected& instance) const {
    return *static_cast<M*>(address(instance));
  }
};

/// The one argument an operation may take.
enum class ArgType { kNone, kInt, kFloat, kString, kObject };

[[nodiscard]] std::string_view ArgTypeName(ArgType type);

using OpArg = std::variant<std::monostate, int, float, std::string, ObjectRef>;

/// One public operation of a component.
struct OperationInfo {
  std::string name;
  ArgType arg = ArgType::kNone;
  std::function<void(Component&, const OpArg&)> invoke;
};

/// The reflected declaration of a component or settings class.
struct ClassInfo {
  std::string name;
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;
  /// One of the engine's own classes (widgets and the like), not the game's.
  bool engine = false;
  /// Components: a new instance holding the creation defaults, and a copy of one.
  std::function<std::unique_ptr<Component>()> createComponent;
  std::function<std::unique_ptr<Component>(const Component&)> cloneComponent;
  /// Settings objects: a new instance holding the creation defaults.
  std::function<std::shared_ptr<SettingsObject>()> createSettings;

  [[nodiscard]] const FieldInfo* FindField(std::string_view field) const;
  [[nodiscard]] const OperationInfo* FindOperation(std::string_view operation) const;
  [[nodiscard]] bool IsComponent() const { return static_cast<bool>(createComponent); }
};

}  // namespace wp
