#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/ButtonBinding.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SettingsObject.h"
#include "engine/core/TemplateRef.h"

namespace wp::scenetest {

/// A settings class for the probe.
class ProbeConfig final : public SettingsObject {
  WP_REFLECTED_CLASS()
 public:
  float stepLength = 0.7F;
  int threshold = 1;
};

/// A component for the probe's component reference to point at.
class Marker final : public Component {
  WP_REFLECTED_CLASS()
};

/// A game component with a field of every kind and an operation of every argument type.
class Probe final : public Component {
  WP_REFLECTED_CLASS()
 public:
  int count = 0;
  float rate = 0;
  bool flag = false;
  std::string label;
  Vec2 v2{0, 0};
  Vec3 v3{0, 0, 0};
  Color tint{1, 1, 1, 1};
  std::vector<int> ids;
  ObjectRef target;
  std::vector<ObjectRef> targets;
  Ref<Marker> peer;
  SpriteRef sprite;
  std::vector<SpriteRef> sprites;
  MaterialRef material;
  std::vector<MaterialRef> materials;
  ClipRef clip;
  SettingsRef<ProbeConfig> config;
  TemplateRef prefab;
  std::vector<ButtonBinding> onPress;

  void Add(int amount) { count += amount; }
  void Scale(float factor) { rate *= factor; }
  void Rename(const std::string& text) { label = text; }
  void Aim(ObjectRef object) { target = object; }
  void Reset() { count = 0; }

  [[nodiscard]] int secret() const { return secret_; }
  [[nodiscard]] int hidden() const { return hidden_; }

 private:
  int secret_ = 0;  ///< declared as a private field the data carries
  int hidden_ = 0;  ///< not declared: the data cannot reach it
};

/// A throwaway assets folder holding the files a test writes into it.
class TempAssets {
 public:
  TempAssets();
  TempAssets(const TempAssets&) = delete;
  TempAssets& operator=(const TempAssets&) = delete;
  ~TempAssets();

  [[nodiscard]] const std::filesystem::path& root() const { return root_; }
  /// Writes `text` to root/relative, making the folders; returns the full path.
  std::filesystem::path Write(const std::string& relative, const std::string& text) const;

 private:
  std::filesystem::path root_;
};

}  // namespace wp::scenetest
