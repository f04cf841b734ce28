/*
 * Checks that loading, cloning, printing by path and setting by path agree on every kind of field.
 * The fixture writes small asset files, loads a scene whose template carries a Probe with its
 * fields filled, and clones that template into the live scene. The test then walks Probe's field
 * table, compares what each path prints with the expected JSON, sets it back and reads it again. A
 * new public field therefore needs a value in the scene and an entry in the expected table.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/ValuePath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/SceneLoader.h"
#include "engine/widgets/WidgetClasses.h"
#include "tests/engine/scene/SceneFixture.h"

namespace wp::scenetest {
namespace {

using app::PathError;
using app::ValuePath;
using Json = nlohmann::json;

// Every field of the probe set, inside a template whose references point into itself and out.
constexpr const char* kScene = R"({
  "materials": {"Leaf": {"color": [0.2, 0.8, 0.2], "image": "Art/leaf.svg"}},
  "templates": [
    {"name": "Box", "components": {"Marker": {}, "Probe": {
       "count": 3, "rate": 0.25, "flag": true, "label": "hi", "v2": [1, 2], "v3": [1, 2, 3],
       "tint": [1, 0, 0, 1], "ids": [4, 5], "target": "Box", "targets": ["Box", "Outside"],
       "peer": "Box", "sprite": "Art/leaf.svg", "sprites": ["Art/leaf.svg"],
       "material": "Leaf", "materials": ["Leaf"], "clip": "Sound/pop.wav",
       "config": "Settings/Probe.json", "prefab": "Box",
       "onPress": [{"target": "Box", "component": "Probe", "call": "Add", "arg": 2}]}}}
  ],
  "objects": [{"name": "Outside", "components": {"Marker": {}}}]
})";

/// The probe scene loaded, and the one template's copy made live as the only probe.
class FieldKindConsumersTest : public ::testing::Test {
 protected:
  FieldKindConsumersTest() : library_(assets_.root(), runtime_.classes()) {
    // The scene and the settings file name classes as text, so the classes are registered before
    // the load.
    RegisterWidgetClasses(runtime_.classes());
    runtime_.classes().Add(Probe::StaticClass());
    runtime_.classes().Add(Marker::StaticClass());
    runtime_.classes().Add(ProbeConfig::StaticClass());
    assets_.Write("Art/leaf.svg", "<svg xmlns='http://www.w3.org/2000/svg'/>");
    assets_.Write("Sound/pop.wav", "RIFF");
    assets_.Write("Settings/Probe.json", R"({"class": "ProbeConfig", "name": "StepConfig"})");
    const SceneReport report =
        LoadSceneFile(runtime_, assets_.Write("Scenes/Test.scene.json", kScene), library_);
    // front() is reached only when the check fails, so not on an empty list.
    EXPECT_TRUE(report.errors.empty()) << report.errors.front();
    // The copy gets a name of its own so that a redirected reference shows: target prints "Copy",
    // while prefab still prints "Box".
    copy_ = runtime_.scene().CloneTree(runtime_.scene().FindObject("Box", true).id());
    copy_->SetName("Copy");
  }

  Json Watch(const std::string& path) {
    return ValuePath::Parse(path, runtime_.classes()).Evaluate(runtime_);
  }
  /// As `sim --set PATH=JSON` does it.
  void Set(const std::string& path, const Json& value) {
    const app::PathTarget target = ValuePath::Parse(path, runtime_.classes()).Resolve(runtime_);
    ASSERT_EQ(target.kind, app::PathTarget::Kind::kField) << path;
    ReadField(*target.field, *target.owner, value, ReferenceContext{&runtime_.scene(), &library_});
  }

  // Members are built in this order, and library_ takes the root of assets_ and the classes of
  // runtime_, so both must come before it.
  TempAssets assets_;
  Runtime runtime_;
  AssetLibrary library_;
  ObjectRef copy_;
};

TEST_F(FieldKindConsumersTest, EveryKindLoadsPrintsSetsAndClonesAlike) {
  const ClassInfo& probe = Probe::StaticClass();
  std::set<FieldType> kinds;
  for (const FieldInfo& f : probe.fields) {
    if (!f.isPrivate) kinds.insert(f.type);
  }
  // kBindingList is taken as the last kind and the first is numbered 0, so its value plus one is
  // the number of kinds.
  EXPECT_EQ(kinds.size(), static_cast<std::size_t>(FieldType::kBindingList) + 1)
      << "the probe lacks a field of some kind";

  // The clone's references into the template point into the copy; the one out stays.
  const Json expected = {
      {"count", 3},
      {"rate", 0.25},
      {"flag", true},
      {"label", "hi"},
      {"v2", {1, 2}},
      {"v3", {1, 2, 3}},
      {"tint", {1, 0, 0, 1}},
      {"ids", {4, 5}},
      {"target", "Copy"},
      {"targets", {"Copy", "Outside"}},
      {"peer", "Copy"},
      {"sprite", "leaf"},
      {"sprites", {"leaf"}},
      {"material", "Leaf"},
      {"materials", {"Leaf"}},
      {"clip", "pop"},
      {"config", "StepConfig"},
      {"prefab", "Box"},
      {"onPress", Json::parse(R"([{"target": "Copy", "component": "Probe", "call": "Add",
                                  "arg": 2}])")},
  };
  // Assets print as a bare name such as "leaf" but are set by path, so these fields need another
  // input. The rest, material names included, are set with the very value they printed.
  const Json setForms = {{"sprite", "Art/leaf.svg"},
                         {"sprites", {"Art/leaf.svg"}},
                         {"clip", "Sound/pop.wav"},
                         {"config", "Settings/Probe.json"}};
  for (const FieldInfo& f : probe.fields) {
    if (f.isPrivate) continue;
    SCOPED_TRACE(f.name);
    const std::string path = "Probe." + f.name;
    const Json printed = Watch(path);
    // at() throws for a field that has no entry in the table, so none is skipped in silence.
    EXPECT_EQ(printed, expected.at(f.name));
    // The PATH takes [i] and .length exactly where the table says the kind is a list.
    if (f.kind().list) {
      // For targets the length is 2 and element 0 is "Copy".
      EXPECT_EQ(Watch(path + ".length"), printed.size());
      EXPECT_EQ(Watch(path + "[0]"), printed[0]);
    } else {
      EXPECT_THROW((void)Watch(path + "[0]"), PathError);
    }
    // What a watch prints, a set takes back unchanged; an asset is set by its file.
    Set(path, setForms.value(f.name, printed));
    EXPECT_EQ(Watch(path), printed);
  }
}

}  // namespace
}  // namespace wp::scenetest
