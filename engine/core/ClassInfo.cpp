#include "engine/core/ClassInfo.h"

#include <algorithm>

namespace wp {

std::string_view FieldTypeName(FieldType type) {
  switch (type) {
    case FieldType::kInt:
      return "integer";
    case FieldType::kFloat:
      return "float";
    case FieldType::kBool:
      return "flag";
    case FieldType::kString:
      return "string";
    case FieldType::kVec2:
      return "2-vector";
    case FieldType::kVec3:
      return "3-vector";
    case FieldType::kColor:
      return "colour";
    case FieldType::kIntList:
      return "list of integers";
    case FieldType::kObject:
      return "scene object";
    case FieldType::kObjectList:
      return "list of scene objects";
    case FieldType::kComponent:
      return "component reference";
    case FieldType::kSprite:
      return "sprite";
    case FieldType::kSpriteList:
      return "list of sprites";
    case FieldType::kMaterial:
      return "material";
    case FieldType::kMaterialList:
      return "list of materials";
    case FieldType::kClip:
      return "sound clip";
    case FieldType::kSettings:
      return "settings object";
    case FieldType::kTemplate:
      return "template";
  }
  return "value";
}

std::string_view ArgTypeName(ArgType type) {
  switch (type) {
    case ArgType::kNone:
      return "no argument";
    case ArgType::kInt:
      return "an integer";
    case ArgType::kFloat:
      return "a number";
    case ArgType::kString:
      return "a string";
    case ArgType::kObject:
      return "a scene object";
  }
  return "no argument";
}

const FieldInfo* ClassInfo::FindField(std::string_view field) const {
  const auto it = std::find_if(fields.begin(), fields.end(),
                               [&](const FieldInfo& f) { return f.name == field; });
  return it == fields.end() ? nullptr : &*it;
}

const OperationInfo* ClassInfo::FindOperation(std::string_view operation) const {
  const auto it = std::find_if(operations.begin(), operations.end(),
                               [&](const OperationInfo& o) { return o.name == operation; });
  return it == operations.end() ? nullptr : &*it;
}

}  // namespace wp
