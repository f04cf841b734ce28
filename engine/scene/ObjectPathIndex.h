#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Id.h"
#include "engine/core/Ref.h"

namespace wp {

class Scene;

/// Every object path of a scene, taken once, so that a scene of many objects resolves its
/// references in time linear in its size (Scene::FindObject scans each level it passes). Finds
/// what FindObject finds: the first object of a name at each level, templates only when asked.
/// Valid while no object is added, removed or renamed.
class ObjectPathIndex {
 public:
  explicit ObjectPathIndex(Scene& scene);

  [[nodiscard]] ObjectRef Find(std::string_view path, bool templates) const;

 private:
  void Add(const std::vector<Id>& level, const std::string& prefix, bool templates);

  Scene* scene_;
  std::unordered_map<std::string, Id> live_;
  std::unordered_map<std::string, Id> withTemplates_;
};

}  // namespace wp
