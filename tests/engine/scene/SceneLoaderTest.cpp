/*
 * Loads scene files written on the spot and checks both what is built in the runtime and what is
 * reported. One large valid scene covers hierarchy, fields, references, assets, templates and
 * button bindings, and a table of small broken scenes covers the faults. Messages are compared as
 * whole texts or by their start, so their wording, their order and the locations they name are
 * part of what is tested. The fixture has to register the classes before a load, because scene
 * files refer to them by name.
 */
#include "engine/scene/SceneLoader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Rotation.h"
#include "engine/core/Runtime.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/SceneError.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/WidgetClasses.h"
#include "tests/engine/scene/SceneFixture.h"

namespace wp::scenetest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

/// A runtime that knows the probe classes, an assets folder with a few files, and a loader.
class SceneLoaderTest : public ::testing::Test {
 protected:
  SceneLoaderTest() : library_(assets_.root(), runtime_.classes()) {
    RegisterWidgetClasses(runtime_.classes());
    runtime_.classes().Add(Probe::StaticClass());
    runtime_.classes().Add(Marker::StaticClass());
    runtime_.classes().Add(ProbeConfig::StaticClass());
    assets_.Write("Art/leaf.svg", "<svg xmlns='http://www.w3.org/2000/svg'/>");
    // Four bytes are no playable sound, yet the scene that names this file loads without errors:
    // loading needs the file to exist, not to be decoded.
    assets_.Write("Sound/pop.wav", "RIFF");
    // stepLength is left out on purpose, so that a test can see the default of the class remain.
    assets_.Write("Settings/Probe.json",
                  R"({"class": "ProbeConfig", "name": "StepConfig", "threshold": 4})");
  }

  /// Loads `text` as Scenes/Test.scene.json; messages name that path as given.
  SceneReport Load(const std::string& text) {
    // The path is kept for the expected messages. Repeated loads overwrite the same file but go
    // into the same runtime.
    file_ = assets_.Write("Scenes/Test.scene.json", text).string();
    return LoadSceneFile(runtime_, file_, library_);
  }

  Probe& ProbeOn(const std::string& path, bool templates = false) {
    // Nothing is checked on the way, so the path must lead to an object that has a Probe; for one
    // in a template, pass true.
    return *runtime_.scene().FindObject(path, templates)->GetComponent<Probe>();
  }

  TempAssets assets_;
  Runtime runtime_;
  AssetLibrary library_;
  std::string file_;
};

// The valid scene leans on references that point ahead: Game names Canvas/Button, which comes
// later, and the template names Game. It also mixes the short and long forms, such as a scale of 2
// beside [1, 2, 3], and leaves out values that have defaults, such as the position of the rect and
// the alpha of colours.
constexpr const char* kGoodScene = R"({
  "materials": {"Leaf": {"color": [0.2, 0.8, 0.2], "image": "Art/leaf.svg"}},
  "templates": [
    {"name": "Trash", "components": {"Probe": {"target": "Trash/Lid", "peer": "Game"}},
     "children": [{"name": "Lid"}]}
  ],
  "objects": [
    {"name": "Game", "position": [1, 2, 3], "rotation": [10, 90, 0], "scale": 2,
     "components": {"Probe": {
       "count": 3, "rate": 0.25, "flag": true, "label": "hi", "v2": [1, 2], "v3": [1, 2, 3],
       "tint": [1, 0, 0], "ids": [4, 5], "target": "Canvas/Button", "targets": ["Canvas", null],
       "peer": "Canvas/Button", "sprite": "Art/leaf.svg", "sprites": ["Art/leaf.svg"],
       "material": "Leaf", "materials": ["Leaf"], "clip": "Sound/pop.wav",
       "config": "Settings/Probe.json", "prefab": "Trash", "secret": 7},
       "Marker": {}}},
    {"name": "Canvas", "children": [
      {"name": "Button", "scale": [1, 2, 3], "rect": {"anchor": [0, 1], "size": [200, 80]},
       "components": {
         "Probe": {"config": "Settings/Probe.json"},
         "Marker": {},
         "Button": {"onClick": [
           {"target": "Game", "component": "Probe", "call": "Add", "arg": 5},
           {"target": "Game", "component": "Probe", "call": "Scale", "arg": 2},
           {"target": "Game", "component": "Probe", "call": "Rename", "arg": "pressed"},
           {"target": "Game", "component": "Probe", "call": "Aim", "arg": "Hidden"}]}}}]},
    {"name": "Hidden", "active": false}
  ]
})";

TEST_F(SceneLoaderTest, GoodSceneBuildsObjectsComponentsAndReferences) {
  const SceneReport report = Load(kGoodScene);
  // The rest of the test dereferences what the scene should contain, so a load with errors ends it
  // here.
  ASSERT_THAT(report.errors, IsEmpty());
  Scene& scene = runtime_.scene();

  // Hierarchy, active flags, transforms and rect.
  const ObjectRef game = scene.FindObject("Game");
  const ObjectRef button = scene.FindObject("Canvas/Button");
  ASSERT_TRUE(game.IsValid());
  ASSERT_TRUE(button.IsValid());
  // The path and the parent link have to agree on where the button sits.
  EXPECT_EQ(button->parent(), scene.FindObject("Canvas"));
  EXPECT_FALSE(scene.FindObject("Hidden")->activeSelf());
  EXPECT_TRUE(game->activeSelf());
  EXPECT_EQ(game->localPosition(), Vec3(1, 2, 3));
  EXPECT_EQ(game->localRotation(), QuatFromEuler(Vec3(10, 90, 0)));
  // A single number for the scale stands for all three axes.
  EXPECT_EQ(game->localScale(), Vec3(2, 2, 2));
  EXPECT_EQ(button->localScale(), Vec3(1, 2, 3));
  EXPECT_FALSE(game->rect.has_value());
  ASSERT_TRUE(button->rect.has_value());
  EXPECT_EQ(button->rect->anchor, Vec2(0, 1));
  // The rect in the file gives an anchor and a size; the position left out is zero.
  EXPECT_EQ(button->rect->position, Vec2(0, 0));
  EXPECT_EQ(button->rect->size, Vec2(200, 80));

  // Plain fields, the declared private field, and a forward reference.
  Probe& probe = ProbeOn("Game");
  EXPECT_EQ(probe.count, 3);
  EXPECT_EQ(probe.rate, 0.25F);
  EXPECT_TRUE(probe.flag);
  EXPECT_EQ(probe.label, "hi");
  EXPECT_EQ(probe.v2, Vec2(1, 2));
  EXPECT_EQ(probe.v3, Vec3(1, 2, 3));
  // The file gives three numbers, so alpha is filled in as 1.
  EXPECT_EQ(probe.tint, Color(1, 0, 0, 1));
  EXPECT_THAT(probe.ids, ElementsAre(4, 5));
  EXPECT_EQ(probe.secret(), 7);
  EXPECT_EQ(probe.target, button);
  ASSERT_EQ(probe.targets.size(), 2U);
  EXPECT_EQ(probe.targets[0], scene.FindObject("Canvas"));
  // A null in a list keeps its place as an empty reference, which is why the list still has two
  // elements.
  EXPECT_FALSE(probe.targets[1].IsValid());
  // "peer" names an object in the file, but the field holds that object's Marker.
  EXPECT_EQ(probe.peer, button->GetComponent<Marker>());

  // Assets: named by file stem, shared materials, one settings object per file.
  ASSERT_NE(probe.sprite, nullptr);
  EXPECT_EQ(probe.sprite->name, "leaf");
  EXPECT_EQ(probe.sprite->path, "Art/leaf.svg");
  // The pointers are compared: naming the same picture twice gives one shared sprite, not two
  // equal ones.
  EXPECT_EQ(probe.sprites.at(0), probe.sprite);
  ASSERT_NE(probe.material, nullptr);
  EXPECT_EQ(probe.material, library_.FindMaterial("Leaf"));
  EXPECT_EQ(probe.materials.at(0), probe.material);
  EXPECT_EQ(probe.material->color, Color(0.2F, 0.8F, 0.2F, 1));
  EXPECT_EQ(probe.material->image, probe.sprite);
  ASSERT_NE(probe.clip, nullptr);
  EXPECT_EQ(probe.clip->name, "pop");
  ASSERT_TRUE(probe.config.IsSet());
  // The name comes from inside the file; its stem would have been "Probe".
  EXPECT_EQ(probe.config->name, "StepConfig");
  EXPECT_EQ(probe.config->threshold, 4);
  EXPECT_EQ(probe.config->stepLength, 0.7F);
  // Two components that name the same settings file share one object, so a change made through one
  // is seen by the other.
  EXPECT_EQ(probe.config.shared(), ProbeOn("Canvas/Button").config.shared());

  // The template: never found as a scene object, marked through, its references kept.
  EXPECT_FALSE(scene.FindObject("Trash").IsValid());
  const ObjectRef trash = scene.FindObject("Trash", true);
  ASSERT_TRUE(trash.IsValid());
  EXPECT_TRUE(trash->isTemplate());
  EXPECT_TRUE(scene.FindObject("Trash/Lid", true)->isTemplate());
  EXPECT_EQ(probe.prefab.root, trash);
  Probe& inTemplate = ProbeOn("Trash", true);
  // Within the template, its own objects can be named by path, and the reference leads to the
  // template's Lid.
  EXPECT_EQ(inTemplate.target, scene.FindObject("Trash/Lid", true));
  // A template may also refer to an object of the scene outside it.
  EXPECT_EQ(inTemplate.peer, game->GetComponent<Marker>());
  const ObjectRef clone = runtime_.Instantiate(probe.prefab, Vec3(0), Quat(1, 0, 0, 0));
  // In a copy, the reference has moved to the copy's own Lid, whose parent is the clone. Without
  // that, every clone would act on the Lid of the template.
  EXPECT_EQ(clone->GetComponent<Probe>()->target->parent(), clone);

  // Bindings run in order when the button is pressed.
  button->GetComponent<Button>()->Press();
  // The press adds 5 to the 3 from the file and doubles 0.25, so both the call and its argument
  // have come through the binding.
  EXPECT_EQ(probe.count, 8);
  EXPECT_EQ(probe.rate, 0.5F);
  EXPECT_EQ(probe.label, "pressed");
  // The argument "Hidden" was resolved to an object although that object is inactive. It replaces
  // the button, which the field held after loading.
  EXPECT_EQ(probe.target, scene.FindObject("Hidden"));
}

TEST_F(SceneLoaderTest, ComponentsRunInTheFileOrder) {
  // In B, Probe is written before Image, so a reader that sorted the keys of a JSON object by name
  // would swap them and fail here.
  const SceneReport report = Load(R"({"objects": [
    {"name": "B", "components": {"Probe": {}, "Image": {}}},
    {"name": "A", "components": {"Image": {}, "Probe": {}}}]})");
  ASSERT_THAT(report.errors, IsEmpty());
  std::vector<std::string> order;
  for (const Id id : runtime_.scene().componentOrder()) {
    const Component* c = runtime_.scene().TryComponent(id);
    order.push_back(c->gameObject().name() + "." + c->Class().name);
  }
  EXPECT_THAT(order, ElementsAre("B.Probe", "B.Image", "A.Image", "A.Probe"));
}

struct BadScene {
  // Shown with a failing case, to tell which row of the table it was.
  const char* what;
  std::string text;
  std::string error;  ///< the one expected, less "FILE: "; ROOT stands for the assets folder
};

std::string ReplaceRoot(std::string text, const std::string& root) {
  // The first ROOT is replaced and a text without it is returned unchanged. The table needs this
  // mark because the name of the temporary folder is made at run time.
  const auto at = text.find("ROOT");
  return at == std::string::npos ? text : text.replace(at, 4, root);
}

TEST_F(SceneLoaderTest, EachFaultGivesOneMessageNamingFileLocationAndFault) {
  // Wraps the components in a scene with two objects: Game, which has them, and Other, which has
  // none and so serves as a target lacking the component. What is passed as more goes into the
  // array after Other and must begin with a comma.
  const auto object = [](const std::string& components, const std::string& more = "") {
    return R"({"objects": [{"name": "Game", "components": )" + components +
           "}, {\"name\": \"Other\"}" + more + "]}";
  };
  // Locations are slash-separated paths into the JSON, with list positions counted from 0. An
  // unknown name is reported at the object that contains it, and a bad value at the value itself:
  // 'cuont' gives /objects/0/components/Probe, while a bad rate gives
  // /objects/0/components/Probe/rate.
  const std::vector<BadScene> cases = {
      {"unknown field", object(R"({"Probe": {"cuont": 1}})"),
       "/objects/0/components/Probe: unknown field 'cuont' on Probe"},
      {"private field not declared", object(R"({"Probe": {"hidden_": 1}})"),
       "/objects/0/components/Probe: unknown field 'hidden_' on Probe"},
      {"wrong type", object(R"({"Probe": {"rate": "fast"}})"),
       "/objects/0/components/Probe/rate: Probe.rate: expected a number"},
      {"fraction for an integer", object(R"({"Probe": {"count": 2.5}})"),
       "/objects/0/components/Probe/count: Probe.count: expected an integer"},
      {"short vector", object(R"({"Probe": {"v3": [1, 2]}})"),
       "/objects/0/components/Probe/v3: Probe.v3: expected an array of 3 numbers"},
      {"bad list element", object(R"({"Probe": {"ids": [1, "2"]}})"),
       "/objects/0/components/Probe/ids: Probe.ids: element 1: expected an integer"},
      {"unknown class", object(R"({"Prob": {}})"),
       "/objects/0/components: unknown component class 'Prob'"},
      {"unknown top-level key", R"({"objcts": []})", "/: unknown key 'objcts'"},
      {"unknown object key", R"({"objects": [{"name": "Game", "colour": 1}]})",
       "/objects/0: unknown key 'colour'"},
      {"object without a name", R"({"objects": [{"active": true}]})",
       "/objects/0: missing \"name\""},
      {"missing object path", object(R"({"Probe": {"target": "Nowhere/Thing"}})"),
       "/objects/0/components/Probe/target: Probe.target: no object 'Nowhere/Thing'"},
      {"template object from the scene", object(R"({"Probe": {"target": "T"}})"),
       "/objects/0/components/Probe/target: Probe.target: no object 'T'"},
      {"object without the component", object(R"({"Probe": {"peer": "Other"}})"),
       "/objects/0/components/Probe/peer: Probe.peer: object 'Other' has no Marker"},
      {"missing asset file", object(R"({"Probe": {"sprite": "Art/missing.svg"}})"),
       "/objects/0/components/Probe/sprite: Probe.sprite: no such file 'ROOT/Art/missing.svg'"},
      {"asset path outside the assets", object(R"({"Probe": {"clip": "../pop.wav"}})"),
       "/objects/0/components/Probe/clip: Probe.clip: expected a path inside the assets folder, "
       "not '../pop.wav'"},
      {"unknown material", object(R"({"Probe": {"material": "Nope"}})"),
       "/objects/0/components/Probe/material: Probe.material: no material 'Nope'"},
      {"unknown template", object(R"({"Probe": {"prefab": "Nope"}})"),
       "/objects/0/components/Probe/prefab: Probe.prefab: no template 'Nope'"},
      {"duplicate sibling names",
       R"({"objects": [{"name": "Canvas", "children": [{"name": "A"}, {"name": "A"}]}]})",
       "/objects/0/children/1/name: duplicate name 'A': paths to it would be ambiguous"},
      {"template named as a scene object",
       R"({"templates": [{"name": "Game"}], "objects": [{"name": "Game"}]})",
       "/objects/0/name: duplicate name 'Game': paths to it would be ambiguous"},
      {"bad material colour", R"({"materials": {"Leaf": {"color": [1, 0]}}})",
       "/materials/Leaf/color: expected an array of 3 or 4 numbers"},
      {"unknown operation",
       object(R"({"Button": {"onClick": [{"target": "Game", "component": "Probe", "call": "Jump"}]},
                 "Probe": {}})"),
       "/objects/0/components/Button/onClick/0/call: unknown operation 'Jump' on Probe"},
      {"argument of the wrong type", object(R"({"Button": {"onClick": [
                   {"target": "Game", "component": "Probe", "call": "Add", "arg": "five"}]},
                 "Probe": {}})"),
       "/objects/0/components/Button/onClick/0/arg: Probe.Add: expected an integer"},
      {"missing argument",
       object(R"({"Button": {"onClick": [{"target": "Game", "component": "Probe", "call": "Add"}]},
                 "Probe": {}})"),
       "/objects/0/components/Button/onClick/0: Probe.Add takes an integer: missing \"arg\""},
      {"argument for none", object(R"({"Button": {"onClick": [
                   {"target": "Game", "component": "Probe", "call": "Reset", "arg": 1}]},
                 "Probe": {}})"),
       "/objects/0/components/Button/onClick/0/arg: Probe.Reset takes no argument"},
      {"binding target without the component",
       object(
           R"({"Button": {"onClick": [{"target": "Other", "component": "Probe", "call": "Reset"}]},
                 "Probe": {}})"),
       "/objects/0/components/Button/onClick/0/component: object 'Other' has no Probe"},
  };
  for (const BadScene& bad : cases) {
    SCOPED_TRACE(bad.what);
    // A fresh runtime and library for each row. Objects left from the row before could satisfy a
    // reference that is meant to fail, or clash with a name.
    Runtime runtime;
    RegisterWidgetClasses(runtime.classes());
    runtime.classes().Add(Probe::StaticClass());
    runtime.classes().Add(Marker::StaticClass());
    AssetLibrary library(assets_.root(), runtime.classes());
    // Every scene also has a template T, so that a scene path to it is a fault of its own.
    std::string text = bad.text;
    if (text.find("\"templates\"") == std::string::npos) {
      // Position 1 is just behind the opening brace, so the text begins {"templates": [{"name":
      // "T"}], "objects". A scene with templates of its own is left alone, as a second key of that
      // name would clash with the first.
      text.insert(1, R"("templates": [{"name": "T"}], )");
    }
    const std::string file = assets_.Write("Scenes/Bad.scene.json", text).string();
    const SceneReport report = LoadSceneFile(runtime, file, library);
    // ElementsAre with one entry also fails on a second message, so a fault must not set off
    // further ones.
    EXPECT_THAT(report.errors,
                ElementsAre(file + ": " + ReplaceRoot(bad.error, assets_.root().string())));
  }
}

TEST_F(SceneLoaderTest, SyntaxErrorNamesLineAndColumn) {
  const SceneReport report = Load("{\"objects\": [\n  {\"name\": \"Game\"");
  // The next check reads the first error, so the test stops here if there is none.
  ASSERT_EQ(report.errors.size(), 1U);
  // The second line has 17 characters and the text ends there; the column named is the one after,
  // 18.
  EXPECT_THAT(report.errors[0], StartsWith(file_ + ":2:18: syntax error: unexpected end of input"));
  // Here the stray x is the fifth character of the third line. file_ already holds the right path
  // from the first load, so it does not matter whether the message or the load is evaluated first.
  EXPECT_THAT(Load("{\"objects\": [\n\n    x]}").errors,
              ElementsAre(StartsWith(file_ + ":3:5: syntax error: invalid literal")));
}

TEST_F(SceneLoaderTest, MissingFileAndLoadOrThrow) {
  const std::string missing = (assets_.root() / "Scenes/None.scene.json").string();
  // A file that cannot be opened has no location inside it, so the message is just the path and
  // the system's reason.
  EXPECT_THAT(LoadSceneFile(runtime_, missing, library_).errors,
              ElementsAre(missing + ": cannot open: No such file or directory"));
  try {
    // This form throws where the other returns a report, and the exception carries the same text.
    // Going on to the next line means that nothing was thrown.
    LoadSceneOrThrow(runtime_, missing, library_);
    ADD_FAILURE() << "no SceneError";
  } catch (const SceneError& e) {
    EXPECT_EQ(std::string(e.what()), missing + ": cannot open: No such file or directory");
  }
}

TEST_F(SceneLoaderTest, GoesOnPastFaultsAndReportsEvery) {
  // Two faults in two objects, with a good field after the first one and a reference from A ahead
  // to B.
  const SceneReport report = Load(R"({"objects": [
    {"name": "A", "components": {"Probe": {"rate": "x", "count": 1, "target": "B"}}},
    {"name": "B", "components": {"Probe": {"flag": 1}}}]})");
  EXPECT_THAT(
      report.errors,
      ElementsAre(file_ + ": /objects/0/components/Probe/rate: Probe.rate: expected a number",
                  file_ + ": /objects/1/components/Probe/flag: Probe.flag: expected true "
                          "or false"));
  // The fields around a fault are still set.
  EXPECT_EQ(ProbeOn("A").count, 1);
  // B comes later in the file and has a fault of its own, and the reference to it is still
  // resolved.
  EXPECT_EQ(ProbeOn("A").target, runtime_.scene().FindObject("B"));
}

TEST_F(SceneLoaderTest, FaultsInsideASettingsFileNameThatFile) {
  const std::string settings =
      assets_
          .Write("Settings/Bad.json", R"({"class": "ProbeConfig", "threshold": 0.5, "speed": 1})")
          .string();
  // Probe is a known class, so this file fails for another reason: it does not hold the type that
  // the field asks for.
  assets_.Write("Settings/Other.json", R"({"class": "Probe"})");
  const SceneReport report = Load(R"({"objects": [
    {"name": "A", "components": {"Probe": {"config": "Settings/Bad.json"}}},
    {"name": "B", "components": {"Probe": {"config": "Settings/Bad.json"}}},
    {"name": "C", "components": {"Probe": {"config": "Settings/Other.json"}}}]})");
  const std::string other = (assets_.root() / "Settings/Other.json").string();
  // The faults inside the settings file are listed once, when A first needs it. B then gets a
  // single message at its own field saying that the file has errors, so the details are not
  // repeated for each use.
  EXPECT_THAT(report.errors,
              ElementsAre(settings + ": /threshold: ProbeConfig.threshold: expected an integer",
                          settings + ": /: unknown field 'speed' on ProbeConfig",
                          file_ +
                              ": /objects/1/components/Probe/config: Probe.config: settings "
                              "file '" +
                              settings + "' has errors",
                          file_ + ": /objects/2/components/Probe/config: Probe.config: '" + other +
                              "' holds a Probe, not a ProbeConfig"));
}

TEST_F(SceneLoaderTest, WarnsOfEveryEmptyReferenceOfGameComponents) {
  // The template leaves just its config empty, and A leaves three things empty in different ways:
  // target is an explicit null, targets has a null inside, and clip is not mentioned at all. Empty
  // lists do not count, and neither does the Image without a sprite, which is a widget and not a
  // game component.
  const SceneReport report = Load(R"({
    "materials": {"Leaf": {}},
    "templates": [{"name": "T", "components": {"Probe": {
      "target": "T", "targets": ["T"], "peer": "T", "sprite": "Art/leaf.svg", "sprites": [],
      "material": "Leaf", "materials": [], "clip": "Sound/pop.wav", "config": null,
      "prefab": "T"}, "Marker": {}}}],
    "objects": [{"name": "A", "components": {
      "Image": {},
      "Marker": {},
      "Probe": {"target": null, "targets": ["A", null], "peer": "A", "sprite": "Art/leaf.svg",
                "sprites": [], "material": "Leaf", "materials": [], "config": "Settings/Probe.json",
                "prefab": "T"}}}]})");
  ASSERT_THAT(report.errors, IsEmpty());
  const std::string t = file_ + ": /templates/0/components/Probe/";
  const std::string a = file_ + ": /objects/0/components/Probe/";
  // Templates are reported before objects. For a list, the empty element is named by its position,
  // both in the location and in the field's name.
  EXPECT_THAT(
      report.warnings,
      ElementsAre(t + "config: Probe.config is empty", a + "target: Probe.target is empty",
                  a + "targets/1: Probe.targets[1] is empty", a + "clip: Probe.clip is empty"));
}

}  // namespace
}  // namespace wp::scenetest
