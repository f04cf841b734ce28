/*
 * Looks up a class's fields and operations by exact name and words argument types for messages.
 * Both finders scan in declaration order, so the first of two equal names wins, and return null
 * when nothing matches.
 */
#include "engine/core/ClassInfo.h"

#include <algorithm>

namespace wp {

// The texts carry their article because ButtonBindingReader puts them after "takes", as in "takes
// an integer".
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
  // Points into the fields vector, so adding a field afterwards can leave the pointer dangling.
  return it == fields.end() ? nullptr : &*it;
}

const OperationInfo* ClassInfo::FindOperation(std::string_view operation) const {
  const auto it = std::find_if(operations.begin(), operations.end(),
                               [&](const OperationInfo& o) { return o.name == operation; });
  return it == operations.end() ? nullptr : &*it;
}

}  // namespace wp
