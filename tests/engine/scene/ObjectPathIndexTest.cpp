/*
 * Builds one scene full of awkward names and compares ObjectPathIndex with Scene::FindObject on
 * it, so the search itself defines the right answer. Ids are compared, which also covers paths
 * that find nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/scene/ObjectPathIndex.h"

// The index finds exactly what a search of the scene finds, odd spellings and namesakes too.

namespace {

using wp::ObjectRef;

TEST(ObjectPathIndex, FindsWhatTheSceneSearchFinds) {
  wp::Runtime rt;
  wp::Scene& scene = rt.scene();
  const ObjectRef ui = scene.CreateObject("UI");
  scene.CreateObject("Panel", ui);
  const ObjectRef twin = scene.CreateObject("UI");  // a namesake: never reached by a path
  scene.CreateObject("OnlyInTwin", twin);
  const ObjectRef trash = scene.CreateObject("Trash");
  scene.CreateObject("Lid", trash);
  scene.MarkTemplate(trash.id());
  const ObjectRef liveTrash = scene.CreateObject("Trash");
  scene.CreateObject("Bag", liveTrash);
  scene.CreateObject("a/b");
  const ObjectRef unnamed = scene.CreateObject("");
  scene.CreateObject("x", unnamed);

  // The index is made once the scene is complete, then asked for each path with and without
  // templates. "a/b" is the name of one object, "/x" leads through an object with an empty name,
  // and "UI//Panel" has an empty step in the middle.
  const wp::ObjectPathIndex index(scene);
  for (const bool templates : {false, true}) {
    for (const std::string path :
         {"UI", "UI/Panel", "UI/OnlyInTwin", "Trash", "Trash/Lid", "Trash/Bag", "a/b", "", "/x",
          "UI/", "UI//Panel", "Nothing", "UI/Panel/Deeper"}) {
      SCOPED_TRACE(path + (templates ? " with templates" : ""));
      EXPECT_EQ(index.Find(path, templates).id(), scene.FindObject(path, templates).id());
    }
  }
}

}  // namespace
