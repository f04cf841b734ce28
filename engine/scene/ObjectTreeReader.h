#pragma once

#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Id.h"
#include "engine/core/Ref.h"

namespace wp {

class ClassRegistry;
class GameObject;
class Scene;
class SceneDiagnostics;

/// A component made from the data whose fields wait until every object exists.
struct PendingComponent {
  Id component;
  const nlohmann::ordered_json* fields = nullptr;  ///< {"field": VALUE, ...}
  std::string location;
  bool inTemplate = false;
};

/// Builds scene objects from their data: name, active flag, transform, UI rect, components (in
/// the file's order) and children. Field values are left for later, see pending().
class ObjectTreeReader {
 public:
  ObjectTreeReader(Scene& scene, const ClassRegistry& classes, SceneDiagnostics& report)
      : scene_(scene), classes_(classes), report_(report) {}

  /// Reads an array of objects at the top level; the top-level roots it made. Templates and
  /// the scene's own objects share the top level, so their names must differ too.
  std::vector<ObjectRef> ReadTopLevel(const nlohmann::ordered_json& list, const std::string& at,
                                      bool inTemplate);
  /// The components in creation order, with the data of their fields.
  [[nodiscard]] const std::vector<PendingComponent>& pending() const { return pending_; }

 private:
  void ReadList(const nlohmann::ordered_json& list, const std::string& at, ObjectRef parent,
                bool inTemplate, std::set<std::string>& siblings, std::vector<ObjectRef>* made);
  ObjectRef ReadObject(const nlohmann::ordered_json& data, const std::string& at, ObjectRef parent,
                       bool inTemplate, std::set<std::string>& siblings);
  void ReadKey(GameObject& object, const std::string& key, const nlohmann::ordered_json& value,
               const std::string& at, bool inTemplate);
  void ReadRect(GameObject& object, const nlohmann::ordered_json& value, const std::string& at);
  void ReadComponents(GameObject& object, const nlohmann::ordered_json& value,
                      const std::string& at, bool inTemplate);

  Scene& scene_;
  const ClassRegistry& classes_;
  SceneDiagnostics& report_;
  std::set<std::string> topLevel_;
  std::vector<PendingComponent> pending_;
};

}  // namespace wp
