/*
 * Keeps classes in the order added and finds them by a linear scan on name.
 */
#include "engine/core/ClassRegistry.h"

#include <algorithm>

namespace wp {

void ClassRegistry::Add(const ClassInfo& info) {
  // Only the address is stored, so the ClassInfo must outlive the registry.
  if (Find(info.name) == nullptr) classes_.push_back(&info);
}

const ClassInfo* ClassRegistry::Find(std::string_view name) const {
  const auto it = std::find_if(classes_.begin(), classes_.end(),
                               [&](const ClassInfo* c) { return c->name == name; });
  return it == classes_.end() ? nullptr : *it;
}

}  // namespace wp
