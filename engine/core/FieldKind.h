#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Assets.h"
#include "engine/core/ButtonBinding.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SettingsObject.h"
#include "engine/core/TemplateRef.h"
#include "engine/core/UnsetReferences.h"

namespace wp {

class CloneMap;
class FieldReadContext;
class Reflected;
struct ClassInfo;
struct FieldInfo;

// A new kind of field is added here and nowhere else: its FieldType, the C++ type it holds
// (FieldTraits below) and its entry in the table in FieldKind.cpp. Every reader, printer and
// tool asks that entry.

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
  kBindingList,   ///< std::vector<ButtonBinding>
};

/// Everything the engine knows about one kind of field.
struct FieldKind {
  FieldType type;
  /// "integer", "list of sprites": how messages name the kind.
  std::string_view name;
  /// It names something else (an object, a component, an asset, settings, a template), so a
  /// scene that leaves it empty is warned of.
  bool reference;
  /// It holds a list: a PATH takes `[i]` and `.length` after it.
  bool list;
  /// Sets the field from its JSON form, as scene data and `sim --set` give it; throws
  /// FieldError and leaves the field as it was when the value does not fit.
  void (*read)(const FieldInfo& field, Reflected& owner, const nlohmann::json& value,
               const FieldReadContext& context);
  /// The JSON form the simulator prints.
  nlohmann::json (*write)(const FieldInfo& field, Reflected& owner);
  /// A list's number of elements; 0 for any other kind.
  std::size_t (*size)(const FieldInfo& field, Reflected& owner);
  /// After a clone: moves references into the cloned tree over to the copy.
  void (*remap)(const FieldInfo& field, Reflected& owner, const CloneMap& map);
  /// Adds the field's name to `out` when it is a handle that is empty or dead.
  void (*unset)(const FieldInfo& field, Reflected& owner, UnsetReferences& out);
};

/// The entry of a kind.
[[nodiscard]] const FieldKind& KindOf(FieldType type);

/// "integer", "float", ... : how messages name a field's type.
[[nodiscard]] inline std::string_view FieldTypeName(FieldType type) {
  return KindOf(type).name;
}

namespace detail {

/// Maps a field's C++ type to its FieldType; references also name their target class.
template <class M>
struct FieldTraits;

#define WP_FIELD_TRAIT(CppType, Kind)                    \
  template <>                                            \
  struct FieldTraits<CppType> {                          \
    static constexpr FieldType kType = FieldType::Kind;  \
    static const ClassInfo* Target() { return nullptr; } \
    using Stored = CppType;                              \
  };
WP_FIELD_TRAIT(int, kInt)
WP_FIELD_TRAIT(float, kFloat)
WP_FIELD_TRAIT(bool, kBool)
WP_FIELD_TRAIT(std::string, kString)
WP_FIELD_TRAIT(Vec2, kVec2)
WP_FIELD_TRAIT(Vec3, kVec3)
WP_FIELD_TRAIT(Color, kColor)
WP_FIELD_TRAIT(std::vector<int>, kIntList)
WP_FIELD_TRAIT(ObjectRef, kObject)
WP_FIELD_TRAIT(std::vector<ObjectRef>, kObjectList)
WP_FIELD_TRAIT(SpriteRef, kSprite)
WP_FIELD_TRAIT(std::vector<SpriteRef>, kSpriteList)
WP_FIELD_TRAIT(MaterialRef, kMaterial)
WP_FIELD_TRAIT(std::vector<MaterialRef>, kMaterialList)
WP_FIELD_TRAIT(ClipRef, kClip)
WP_FIELD_TRAIT(TemplateRef, kTemplate)
WP_FIELD_TRAIT(std::vector<ButtonBinding>, kBindingList)
#undef WP_FIELD_TRAIT

template <class U>
struct FieldTraits<Ref<U>> {
  static constexpr FieldType kType = FieldType::kComponent;
  static const ClassInfo* Target() { return &U::StaticClass(); }
  using Stored = ComponentRefBase;
};

template <class U>
struct FieldTraits<SettingsRef<U>> {
  static constexpr FieldType kType = FieldType::kSettings;
  static const ClassInfo* Target() { return &U::StaticClass(); }
  using Stored = SettingsRefBase;
};

}  // namespace detail

}  // namespace wp
