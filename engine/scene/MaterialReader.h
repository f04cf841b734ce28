#pragma once

#include <nlohmann/json.hpp>

namespace wp {

class AssetLibrary;
class SceneDiagnostics;

/// Adds a scene's "materials": {"NAME": {"color": [r, g, b, a], "image": "Art/x.svg"}, ...}
/// to the library, each shared by the fields that name it.
void ReadMaterials(const nlohmann::ordered_json& materials, AssetLibrary& assets,
                   SceneDiagnostics& report);

}  // namespace wp
