#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ClassInfo.h"

namespace wp {

/// Every reflected class the runtime knows by name: the engine's own and the game's.
class ClassRegistry {
 public:
  /// Adds a class; a second class of the same name replaces nothing and is ignored.
  void Add(const ClassInfo& info);
  [[nodiscard]] const ClassInfo* Find(std::string_view name) const;
  [[nodiscard]] const std::vector<const ClassInfo*>& all() const { return classes_; }

 private:
  std::vector<const ClassInfo*> classes_;
};

}  // namespace wp
