/*
 * Builds the table that tells, for each FieldType, how a reflected field of that kind is read,
 * printed, measured, remapped and checked. A codec struct handles one value; Single and ListOf
 * wrap it in captureless lambdas that reach the field through FieldInfo::Get, and KindOf hands out
 * the finished entry. Remap and State are optional in a codec: requires-expressions look for them
 * at compile time, and where they are absent the matching function has no effect. Reading resolves
 * names through the FieldReadContext and assigns the field last, so a throw leaves its old value
 * in place.
 */
#include "engine/core/FieldKind.h"

#include <array>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/ButtonBindingReader.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Component.h"
#include "engine/core/FieldReadContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Quoted.h"

namespace wp {

namespace {

using Json = nlohmann::json;

// Each codec below reads, prints and (for handles) remaps and checks one value of a C++ type;
// the kinds are made of them, a list kind from the codec of its elements.

Json Numbers(const float* values, int count) {
  // Reads `count` floats from consecutive memory, so callers pass the address of a struct's first
  // component and the others must follow it without gaps: 2 for Vec2, 3 for Vec3, 4 for Color.
  Json array = Json::array();
  for (int i = 0; i < count; ++i) array.push_back(FloatJson(values[i]));
  return array;
}

// An empty reference and one whose object is gone both print as null, since TryGet gives nullptr
// for either.
Json ObjectName(const ObjectRef& ref) {
  const GameObject* object = ref.TryGet();
  return object == nullptr ? Json(nullptr) : Json(object->name());
}

// Works for any pointer-like type whose target has a `name`; no asset prints as null, the form
// ReadAsset takes for no asset.
template <class Ptr>
Json AssetName(const Ptr& asset) {
  return asset == nullptr ? Json(nullptr) : Json(asset->name);
}

/// An asset named by a string, or nothing for null.
template <class Load>
auto ReadAsset(const Json& value, const char* expected, Load load) -> decltype(load("")) {
  // Null is settled here, so `load` is called only with a string. The empty result has the
  // loader's own return type, which lets one template serve sprites, materials, clips, settings
  // and templates.
  if (value.is_null()) return {};
  if (!value.is_string()) throw FieldError(std::string("expected ") + expected + " or null");
  return load(value.get<std::string>());
}

// kEmpty holds no id at all; kDead holds an id that no longer resolves. They are kept apart
// because NoteState puts them in separate lists.
enum class Handle { kSet, kEmpty, kDead };

// The id is tested first because TryGet gives nullptr for an empty handle too; only a non-null id
// that fails to resolve counts as dead.
template <class Ref>
Handle StateOf(const Ref& ref) {
  if (ref.id().IsNull()) return Handle::kEmpty;
  return ref.TryGet() == nullptr ? Handle::kDead : Handle::kSet;
}

struct IntCodec {
  using Value = int;
  // Makes the codec readable as a list: ListOf installs its reader only when this member exists,
  // and puts the text after "expected " when the value is not an array.
  static constexpr const char* kArray = "an array of integers";
  static int Read(const Json& v, const FieldReadContext& /*context*/, const FieldInfo& /*f*/) {
    return JsonInt(v);
  }
  static Json Write(int v) { return v; }
};

struct FloatCodec {
  using Value = float;
  static float Read(const Json& v, const FieldReadContext& /*context*/, const FieldInfo& /*f*/) {
    return JsonFloat(v);
  }
  // Goes through FloatJson, as Numbers does, so a lone float and a vector's component print in the
  // same form.
  static Json Write(float v) { return FloatJson(v); }
};

struct BoolCodec {
  using Value = bool;
  static bool Read(const Json& v, const FieldReadContext& /*context*/, const FieldInfo& /*f*/) {
    return JsonBool(v);
  }
  static Json Write(bool v) { return v; }
};

struct StringCodec {
  using Value = std::string;
  static std::string Read(const Json& v, const FieldReadContext& /*context*/,
                          const FieldInfo& /*f*/) {
    return JsonString(v);
  }
  static Json Write(const std::string& v) { return v; }
};

struct Vec2Codec {
  using Value = Vec2;
  static Vec2 Read(const Json& v, const FieldReadContext& /*context*/, const FieldInfo& /*f*/) {
    return JsonVec2(v);
  }
  static Json Write(const Vec2& v) { return Numbers(&v.x, 2); }
};

struct Vec3Codec {
  using Value = Vec3;
  static Vec3 Read(const Json& v, const FieldReadContext& /*context*/, const FieldInfo& /*f*/) {
    return JsonVec3(v);
  }
  static Json Write(const Vec3& v) { return Numbers(&v.x, 3); }
};

struct ColorCodec {
  using Value = Color;
  static Color Read(const Json& v, const FieldReadContext& /*context*/, const FieldInfo& /*f*/) {
    return JsonColor(v);
  }
  static Json Write(const Color& v) { return Numbers(&v.r, 4); }
};

struct ObjectCodec {
  using Value = ObjectRef;
  static constexpr const char* kArray = "an array of object paths";
  static ObjectRef Read(const Json& v, const FieldReadContext& context, const FieldInfo& /*f*/) {
    // Null is a legal value and gives an empty reference; a string that names no object is refused
    // by the context with a FieldError.
    if (v.is_null()) return {};
    if (!v.is_string()) throw FieldError("expected an object path or null");
    return context.Object(v.get<std::string>());
  }
  static Json Write(const ObjectRef& v) { return ObjectName(v); }
  static void Remap(ObjectRef& v, const CloneMap& map) { v = map.Object(v); }
  static Handle State(const ObjectRef& v) { return StateOf(v); }
};

// In JSON a component is the path of the object that carries it; its class comes from
// FieldInfo::target, which must be set for this kind. The value type is the untyped base, so that
// one codec serves Ref<T> for every T.
struct ComponentCodec {
  using Value = ComponentRefBase;
  static ComponentRefBase Read(const Json& v, const FieldReadContext& context, const FieldInfo& f) {
    const ObjectRef object = ObjectCodec::Read(v, context, f);
    // Null JSON arrives here as an empty object reference and gives an empty component reference,
    // not an error. Past this line `v` is known to be a string, which the message below relies on.
    if (!object.IsValid()) return {};
    // Only a component of exactly the target class counts, and the first one is taken when the
    // object has several.
    const Id id = object->FindComponentId(*f.target);
    if (id.IsNull()) {
      throw FieldError("object " + Quoted(v.get<std::string>()) + " has no " + f.target->name);
    }
    return {object.scene(), id};
  }
  static Json Write(const ComponentRefBase& v) { return ObjectName(v.object()); }
  static void Remap(ComponentRefBase& v, const CloneMap& map) { v = map.Component(v); }
  static Handle State(const ComponentRefBase& v) { return StateOf(v); }
};

struct SpriteCodec {
  using Value = SpriteRef;
  static constexpr const char* kArray = "an array of file paths";
  static SpriteRef Read(const Json& v, const FieldReadContext& context, const FieldInfo& /*f*/) {
    return ReadAsset(v, "a file path",
                     [&](const std::string& path) { return context.Sprite(path); });
  }
  static Json Write(const SpriteRef& v) { return AssetName(v); }
};

struct MaterialCodec {
  using Value = MaterialRef;
  static constexpr const char* kArray = "an array of material names";
  static MaterialRef Read(const Json& v, const FieldReadContext& context, const FieldInfo& /*f*/) {
    return ReadAsset(v, "a material name",
                     [&](const std::string& name) { return context.Material(name); });
  }
  static Json Write(const MaterialRef& v) { return AssetName(v); }
};

struct ClipCodec {
  using Value = ClipRef;
  static ClipRef Read(const Json& v, const FieldReadContext& context, const FieldInfo& /*f*/) {
    return ReadAsset(v, "a file path", [&](const std::string& path) { return context.Clip(path); });
  }
  static Json Write(const ClipRef& v) { return AssetName(v); }
};

struct SettingsCodec {
  using Value = SettingsRefBase;
  static SettingsRefBase Read(const Json& v, const FieldReadContext& context, const FieldInfo& f) {
    return SettingsRefBase(ReadAsset(v, "a file path", [&](const std::string& path) {
      return context.Settings(path, *f.target);
    }));
  }
  static Json Write(const SettingsRefBase& v) { return AssetName(v.shared()); }
  // The reference is built from the shared pointer that context.Settings returns, not from an id
  // to look up, so it is either set or empty and never dead.
  static Handle State(const SettingsRefBase& v) {
    return v.IsSet() ? Handle::kSet : Handle::kEmpty;
  }
};

struct TemplateCodec {
  using Value = TemplateRef;
  static TemplateRef Read(const Json& v, const FieldReadContext& context, const FieldInfo& /*f*/) {
    return ReadAsset(v, "a template name",
                     [&](const std::string& name) { return context.Template(name); });
  }
  static Json Write(const TemplateRef& v) { return ObjectName(v.root); }
  // A template is followed through its root object, so it counts as dead once that object no
  // longer resolves.
  static Handle State(const TemplateRef& v) { return StateOf(v.root); }
};

// Has no Read, so it fits ListOf but not Single, whose reader calls Codec::Read unconditionally;
// Bindings supplies the reader for the list.
struct BindingCodec {
  using Value = ButtonBinding;
  static Json Write(const ButtonBinding& v) {
    // In the scene file's form, so that `sim --set` takes back what a watch printed.
    const Component* target = v.target.TryGet();
    // A binding whose target component does not resolve still prints, with `component` null;
    // `call` is null when no operation is set.
    Json binding = {{"target", ObjectName(v.target.object())},
                    {"component", target == nullptr ? Json(nullptr) : Json(target->Class().name)},
                    {"call", v.operation == nullptr ? Json(nullptr) : Json(v.operation->name)}};
    // `arg` is a variant, so at most one of these four tests matches. When it holds none of these
    // types the key is left out, whereas an empty ObjectRef prints as null.
    if (const auto* i = std::get_if<int>(&v.arg)) binding["arg"] = *i;
    if (const auto* f = std::get_if<float>(&v.arg)) binding["arg"] = FloatJson(*f);
    if (const auto* s = std::get_if<std::string>(&v.arg)) binding["arg"] = *s;
    if (const auto* o = std::get_if<ObjectRef>(&v.arg)) binding["arg"] = ObjectName(*o);
    return binding;
  }
  static void Remap(ButtonBinding& v, const CloneMap& map) { v.target = map.Component(v.target); }
  static Handle State(const ButtonBinding& v) { return StateOf(v.target); }
};

template <class Codec>
void NoteState(const typename Codec::Value& v, const std::string& name, UnsetReferences& out) {
  // For codecs without State, such as integers and sprites, the body vanishes at compile time and
  // their fields are never listed.
  if constexpr (requires { Codec::State(v); }) {
    const Handle state = Codec::State(v);
    if (state == Handle::kEmpty) out.empty.push_back(name);
    if (state == Handle::kDead) out.dead.push_back(name);
  }
}

/// A kind holding one value.
template <class Codec>
constexpr FieldKind Single(FieldType type, std::string_view name, bool reference) {
  using V = typename Codec::Value;
  // The false after `reference` is the `list` flag; the five function pointers start null and are
  // all filled below.
  FieldKind kind{type, name, reference, false, nullptr, nullptr, nullptr, nullptr, nullptr};
  kind.read = [](const FieldInfo& f, Reflected& owner, const Json& value,
                 const FieldReadContext& context) {
    // The right-hand side is evaluated in full before the assignment, so a FieldError from the
    // codec leaves the field untouched.
    f.Get<V>(owner) = Codec::Read(value, context, f);
  };
  kind.write = [](const FieldInfo& f, Reflected& owner) { return Codec::Write(f.Get<V>(owner)); };
  kind.size = [](const FieldInfo& /*f*/, Reflected& /*owner*/) -> std::size_t { return 0; };
  kind.remap = [](const FieldInfo& f, Reflected& owner, const CloneMap& map) {
    // The test uses a non-const V& because Remap rewrites the handle in place; for plain values
    // the lambda does nothing.
    if constexpr (requires(V & v) { Codec::Remap(v, map); }) Codec::Remap(f.Get<V>(owner), map);
  };
  kind.unset = [](const FieldInfo& f, Reflected& owner, UnsetReferences& out) {
    NoteState<Codec>(f.Get<V>(owner), f.name, out);
  };
  return kind;
}

/// A kind holding a list of values of one codec; the field changes only when every element fits.
template <class Codec>
constexpr FieldKind ListOf(FieldType type, std::string_view name, bool reference) {
  using L = std::vector<typename Codec::Value>;
  FieldKind kind{type, name, reference, true, nullptr, nullptr, nullptr, nullptr, nullptr};
  // Without kArray, `read` stays null and whoever builds the kind must set it, as Bindings does.
  if constexpr (requires { Codec::kArray; }) {
    kind.read = [](const FieldInfo& f, Reflected& owner, const Json& value,
                   const FieldReadContext& context) {
      if (!value.is_array()) throw FieldError(std::string("expected ") + Codec::kArray);
      // Elements gather in a local list that replaces the field only after the last one fits. For
      // a list of objects, [null, 5] gives an empty reference for element 0, then throws "element
      // 1: expected an object path or null", and the field keeps its earlier list.
      L list;
      list.reserve(value.size());
      for (std::size_t i = 0; i < value.size(); ++i) {
        try {
          list.push_back(Codec::Read(value[i], context, f));
        } catch (const FieldError& e) {
          throw FieldError("element " + std::to_string(i) + ": " + e.what());
        }
      }
      f.Get<L>(owner) = std::move(list);
    };
  }
  kind.write = [](const FieldInfo& f, Reflected& owner) {
    Json array = Json::array();
    for (const auto& element : f.Get<L>(owner)) array.push_back(Codec::Write(element));
    return array;
  };
  kind.size = [](const FieldInfo& f, Reflected& owner) { return f.Get<L>(owner).size(); };
  kind.remap = [](const FieldInfo& f, Reflected& owner, const CloneMap& map) {
    for (auto& element : f.Get<L>(owner)) {
      if constexpr (requires { Codec::Remap(element, map); }) Codec::Remap(element, map);
    }
  };
  kind.unset = [](const FieldInfo& f, Reflected& owner, UnsetReferences& out) {
    const L& list = f.Get<L>(owner);
    for (std::size_t i = 0; i < list.size(); ++i) {
      // The index becomes part of the name: a dead third entry of a field `doors` is listed as
      // "doors[2]".
      NoteState<Codec>(list[i], f.name + "[" + std::to_string(i) + "]", out);
    }
  };
  return kind;
}

/// A button's bindings: read as a whole, so that one binding that does not fit leaves the rest
/// (its codec has no element reader of its own).
FieldKind Bindings() {
  // ListOf provides write, size, remap and unset here; only `read` is left to fill. Although
  // `reference` is false, empty and dead targets are still noted, since unset goes by the codec's
  // State and not by that flag.
  FieldKind kind = ListOf<BindingCodec>(FieldType::kBindingList, "list of button bindings", false);
  kind.read = [](const FieldInfo& f, Reflected& owner, const Json& value,
                 const FieldReadContext& context) {
    f.Get<std::vector<ButtonBinding>>(owner) = ButtonBindingReader(context).Read(value);
  };
  return kind;
}

/// In FieldType's order.
const std::array<FieldKind, 19> kKinds = {
    Single<IntCodec>(FieldType::kInt, "integer", false),
    Single<FloatCodec>(FieldType::kFloat, "float", false),
    Single<BoolCodec>(FieldType::kBool, "flag", false),
    Single<StringCodec>(FieldType::kString, "string", false),
    Single<Vec2Codec>(FieldType::kVec2, "2-vector", false),
    Single<Vec3Codec>(FieldType::kVec3, "3-vector", false),
    Single<ColorCodec>(FieldType::kColor, "colour", false),
    ListOf<IntCodec>(FieldType::kIntList, "list of integers", false),
    Single<ObjectCodec>(FieldType::kObject, "scene object", true),
    ListOf<ObjectCodec>(FieldType::kObjectList, "list of scene objects", true),
    Single<ComponentCodec>(FieldType::kComponent, "component reference", true),
    Single<SpriteCodec>(FieldType::kSprite, "sprite", true),
    ListOf<SpriteCodec>(FieldType::kSpriteList, "list of sprites", true),
    Single<MaterialCodec>(FieldType::kMaterial, "material", true),
    ListOf<MaterialCodec>(FieldType::kMaterialList, "list of materials", true),
    Single<ClipCodec>(FieldType::kClip, "sound clip", true),
    Single<SettingsCodec>(FieldType::kSettings, "settings object", true),
    Single<TemplateCodec>(FieldType::kTemplate, "template", true),
    Bindings(),
};

}  // namespace

const FieldKind& KindOf(FieldType type) {
  // The enum value is the index, so table and enum must keep the same order: kObject is 8 and
  // picks the ninth entry, "scene object". A value beyond the table makes at() throw
  // std::out_of_range.
  return kKinds.at(static_cast<std::size_t>(type));
}

}  // namespace wp
