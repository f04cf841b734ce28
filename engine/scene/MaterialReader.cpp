/*
 * Makes one shared Material for each entry of the scene's materials and hands it to the library
 * under its name. Faults are reported where they occur and reading goes on with the next key or
 * entry.
 */
#include "engine/scene/MaterialReader.h"

#include <memory>
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Quoted.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/JsonLocation.h"
#include "engine/scene/SceneDiagnostics.h"

namespace wp {

void ReadMaterials(const nlohmann::ordered_json& materials, AssetLibrary& assets,
                   SceneDiagnostics& report) {
  const std::string at = "/materials";
  if (!materials.is_object()) {
    report.Error(at, "expected {\"NAME\": {\"color\", \"image\"}, ...}");
    return;
  }
  for (const auto& [name, data] : materials.items()) {
    const std::string materialAt = JsonChild(at, name);
    // An entry that is not an object adds no material, so fields that name it fail their lookup
    // later.
    if (!data.is_object()) {
      report.Error(materialAt, "expected {\"color\", \"image\"}");
      continue;
    }
    auto material = std::make_shared<Material>();
    material->name = name;
    for (const auto& [key, value] : data.items()) {
      // Caught for each key, so a bad color does not keep the image from being read.
      try {
        if (key == "color") {
          material->color = JsonColor(value);
        } else if (key == "image") {
          material->image = assets.Sprite(JsonString(value));
        } else {
          report.Error(materialAt, "unknown key " + Quoted(key) + " in a material");
        }
      } catch (const FieldError& e) {
        report.Error(JsonChild(materialAt, key), e.what());
      }
    }
    // Reached after bad keys too: the material is added with those members at their defaults, so
    // references to its name still resolve.
    assets.AddMaterial(name, material);
  }
}

}  // namespace wp
