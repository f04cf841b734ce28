#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/ObjectPathIndex.h"

namespace wp {

class AssetLibrary;
class Component;
class Scene;
class SceneDiagnostics;
struct ClassInfo;
struct PendingComponent;

/// Sets a made component's fields from its data once every object exists (so references may
/// point forward), each by its kind, and warns of the game's reference fields that the data
/// leaves empty.
class ComponentDataReader {
 public:
  ComponentDataReader(Scene& scene, AssetLibrary& assets, SceneDiagnostics& report)
      : scene_(scene), assets_(assets), report_(report), paths_(scene) {}

  void Read(const PendingComponent& pending);

 private:
  void WarnEmpty(const ClassInfo& cls, const nlohmann::ordered_json& fields, const std::string& at);

  Scene& scene_;
  AssetLibrary& assets_;
  SceneDiagnostics& report_;
  const ObjectPathIndex paths_;
};

}  // namespace wp
