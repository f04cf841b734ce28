/*
 * Walks the scene data depth first and makes an object for each entry that has a name, reporting
 * faults as it goes and carrying on with the next key or entry. Components are attached empty, and
 * their fields are queued in pending_ for a later pass. Faults inside one key's value are thrown
 * as FieldError and caught in ReadKey, which knows the location. Each list of siblings has its own
 * set of names, but the top-level set is a member, so it lasts from one ReadTopLevel call to the
 * next.
 */
#include "engine/scene/ObjectTreeReader.h"

#include <cmath>
#include <string_view>

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Quoted.h"
#include "engine/core/Rotation.h"
#include "engine/core/Scene.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/JsonLocation.h"
#include "engine/scene/SceneDiagnostics.h"

namespace wp {

std::vector<ObjectRef> ObjectTreeReader::ReadTopLevel(const nlohmann::ordered_json& list,
                                                      const std::string& at, bool inTemplate) {
  std::vector<ObjectRef> made;
  ReadList(list, at, {}, inTemplate, topLevel_, &made);
  return made;
}

void ObjectTreeReader::ReadList(const nlohmann::ordered_json& list, const std::string& at,
                                ObjectRef parent, bool inTemplate, std::set<std::string>& siblings,
                                std::vector<ObjectRef>* made) {
  if (!list.is_array()) {
    report_.Error(at, "expected an array of objects");
    return;
  }
  for (std::size_t i = 0; i < list.size(); ++i) {
    const ObjectRef object = ReadObject(list[i], JsonChild(at, i), parent, inTemplate, siblings);
    // Refused entries come back as an empty handle and are left out of `made`, though they still
    // count in the index, so locations match the file.
    if (made != nullptr && object.IsValid()) made->push_back(object);
  }
}

ObjectRef ObjectTreeReader::ReadObject(const nlohmann::ordered_json& data, const std::string& at,
                                       ObjectRef parent, bool inTemplate,
                                       std::set<std::string>& siblings) {
  if (!data.is_object()) {
    report_.Error(at, "expected an object with a \"name\"");
    return {};
  }
  const auto name = data.find("name");
  if (name == data.end() || !name->is_string()) {
    // Without a name nothing can refer to it; its contents are not read.
    report_.Error(name == data.end() ? at : JsonChild(at, "name"),
                  name == data.end() ? "missing \"name\"" : "expected a string");
    return {};
  }
  const std::string objectName = name->get<std::string>();
  // A duplicate is reported but still built, so that faults in its contents are found in the same
  // run.
  if (!siblings.insert(objectName).second) {
    report_.Error(JsonChild(at, "name"),
                  "duplicate name " + Quoted(objectName) + ": paths to it would be ambiguous");
  }

  const ObjectRef object = scene_.CreateObject(objectName, parent);
  std::set<std::string> children;
  // Keys are taken in the file's order. An object that lists "children" ahead of "components"
  // therefore has its children's components in pending_ before its own.
  for (const auto& [key, value] : data.items()) {
    if (key == "name") continue;
    if (key == "children") {
      ReadList(value, JsonChild(at, key), object, inTemplate, children, nullptr);
    } else {
      ReadKey(*object, key, value, at, inTemplate);
    }
  }
  return object;
}

/// How far a position, scale or rect may go either way: far beyond any scene (the screen is
/// 1080 wide), and far inside the range of the int a drawn pixel becomes.
constexpr float kMostPlace = 1e6F;

/// `v`, once every part is within kMostPlace either way.
template <class Vec>
Vec Placed(Vec v) {
  for (int i = 0; i < Vec::length(); ++i) {
    // The test is a negated <= and not a plain >, because every comparison with NaN is false and
    // NaN must be refused too. 1000000 itself passes.
    if (!(std::fabs(v[i]) <= kMostPlace)) {
      throw FieldError("expected numbers from -1000000 to 1000000");
    }
  }
  return v;
}

void ObjectTreeReader::ReadKey(GameObject& object, const std::string& key,
                               const nlohmann::ordered_json& value, const std::string& at,
                               bool inTemplate) {
  const std::string keyAt = JsonChild(at, key);
  try {
    if (key == "active") {
      object.SetActive(JsonBool(value));
    } else if (key == "position") {
      object.SetLocalPosition(Placed(JsonVec3(value)));
    } else if (key == "rotation") {
      // The angles are not held to kMostPlace, unlike position and scale.
      object.SetLocalRotation(QuatFromEuler(JsonVec3(value)));
    } else if (key == "scale") {
      // A single number scales all three axes alike: 2 becomes (2, 2, 2).
      object.SetLocalScale(Placed(value.is_number() ? Vec3(JsonFloat(value)) : JsonVec3(value)));
    } else if (key == "rect") {
      ReadRect(object, value, keyAt);
    } else if (key == "components") {
      ReadComponents(object, value, keyAt, inTemplate);
    } else {
      report_.Error(at, "unknown key " + Quoted(key));
    }
  } catch (const FieldError& e) {
    // A scale may be a number or an array, so a fault about its form is replaced by a text that
    // names both. A range fault from Placed is kept: for 2000000 the text begins with "expected
    // numbers", rfind from 0 finds it at 0, and `shape` is false.
    const bool shape =
        key == "scale" && std::string_view(e.what()).rfind("expected numbers", 0) != 0;
    report_.Error(keyAt, shape ? "expected a number or an array of 3 numbers" : e.what());
  }
}

void ObjectTreeReader::ReadRect(GameObject& object, const nlohmann::ordered_json& value,
                                const std::string& at) {
  // Thrown and not reported here, since ReadKey's handler already has the location of the whole
  // rect.
  if (!value.is_object()) throw FieldError("expected {\"anchor\", \"position\", \"size\"}");
  UiRect rect;
  for (const auto& [key, part] : value.items()) {
    // Each part has its own handler, so one bad part is reported at its own key and the rest are
    // still read.
    try {
      if (key == "anchor") {
        rect.anchor = Placed(JsonVec2(part));
      } else if (key == "position") {
        rect.position = Placed(JsonVec2(part));
      } else if (key == "size") {
        rect.size = Placed(JsonVec2(part));
      } else if (key == "fill") {
        if (!part.is_boolean()) throw FieldError("expected true or false");
        rect.fill = part.get<bool>();
      } else {
        report_.Error(at, "unknown key " + Quoted(key) + " in a rect");
      }
    } catch (const FieldError& e) {
      report_.Error(JsonChild(at, key), e.what());
    }
  }
  // The rect is replaced as a whole: parts that were left out or did not fit keep the defaults of
  // UiRect.
  object.rect = rect;
}

void ObjectTreeReader::ReadComponents(GameObject& object, const nlohmann::ordered_json& value,
                                      const std::string& at, bool inTemplate) {
  if (!value.is_object()) throw FieldError("expected {\"ClassName\": {fields}, ...}");
  for (const auto& [className, fields] : value.items()) {
    const ClassInfo* cls = classes_.Find(className);
    // A class may be registered without being a component, and such a name is reported just like
    // an unknown one.
    if (cls == nullptr || !cls->IsComponent()) {
      report_.Error(at, "unknown component class " + Quoted(className));
      continue;
    }
    const std::string componentAt = JsonChild(at, className);
    if (!fields.is_object()) {
      report_.Error(componentAt, "expected an object of fields");
      continue;
    }
    const Id id = object.Attach(cls->createComponent());
    // The entry points into the JSON document and copies nothing, so the document must stay alive
    // and unchanged until the pending fields have been read. The component is held by its id.
    pending_.push_back(PendingComponent{id, &fields, componentAt, inTemplate});
  }
}

}  // namespace wp
