/*
 * Checks that a tree marked as a template stays out of the running scene, and that instantiating
 * it yields a live copy whose references are mapped. The fixture builds the template with
 * references to objects inside the tree, outside it and to nothing, then marks it. Tests
 * instantiate it and follow those references: ones into the tree must lead into the copy, ones out
 * of it must still lead to the keeper. They also check that the template itself keeps its values.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Rotation.h"
#include "engine/core/Runtime.h"
#include "engine/core/TemplateRef.h"
#include "engine/widgets/Button.h"
#include "tests/engine/core/Probe.h"

namespace wp {
namespace {

using test::Marker;
using test::Probe;

/// A template "Trash" with a child "Lid"; both point inside the tree and out of it, to "Keeper".
class CloneTest : public ::testing::Test {
 protected:
  CloneTest() {
    keeper = rt.CreateObject("Keeper")->AddComponent<Probe>();
    keeperMarker = keeper.object()->AddComponent<Marker>();
    const ObjectRef trash = rt.CreateObject("Trash");
    const ObjectRef lid = rt.scene().CreateObject("Lid", trash);
    lid->SetLocalPosition({0, 1, 0});
    root = trash->AddComponent<Probe>();
    lidProbe = lid->AddComponent<Probe>();
    lidMarker = lid->AddComponent<Marker>();
    root->tag = "root";
    root->value = 7;
    root->target = lid;
    // One entry for each case the copy must handle: a child in the tree, an object outside it, the
    // root of the tree itself, and an empty reference.
    root->targets = {lid, keeper.object(), trash, ObjectRef()};
    root->peer = lidMarker;
    lidProbe->peer = keeperMarker;
    lidProbe->target = keeper.object();
    button = trash->AddComponent<Button>();
    const OperationInfo* poke = Probe::StaticClass().FindOperation("Poke");
    // The amounts differ, 1 for the inside target and 10 for the outside one, so the resulting
    // values show which probe was poked.
    button->bindings = {ButtonBinding{root, poke, OpArg{1}},
                        ButtonBinding{keeper, poke, OpArg{10}}};
    rt.scene().MarkTemplate(trash.id());
    original = TemplateRef{trash};
  }

  Runtime rt;
  Ref<Probe> keeper;
  Ref<Probe> root;
  Ref<Probe> lidProbe;
  Ref<Marker> lidMarker;
  Ref<Marker> keeperMarker;
  Ref<Button> button;
  TemplateRef original;
};

TEST_F(CloneTest, ATemplateIsNeverLive) {
  rt.StartPhase();
  rt.Step(0.1F);

  EXPECT_EQ(root->starts + root->updates + lidProbe->starts + lidProbe->updates, 0);
  EXPECT_FALSE(original.root->activeInHierarchy());
  // A plain search passes templates by; the lookup below finds the lid because of its extra
  // argument.
  EXPECT_FALSE(rt.scene().FindObject("Trash").IsValid());
  EXPECT_TRUE(rt.scene().FindObject("Trash/Lid", true).IsValid());
  // The one live probe is the keeper, which stands outside the template.
  EXPECT_EQ(rt.scene().LiveComponents(Probe::StaticClass()).size(), 1U);
}

TEST_F(CloneTest, AChildAddedToATemplateIsNotLiveEither) {
  // Added after the tree was marked, so being a template must reach new children through their
  // parent.
  const ObjectRef late = rt.scene().CreateObject("Late", original.root);
  const Ref<Probe> probe = late->AddComponent<Probe>();
  rt.StartPhase();
  rt.Step(0.1F);

  EXPECT_FALSE(late->activeInHierarchy());
  EXPECT_EQ(probe->starts + probe->updates, 0);
}

TEST_F(CloneTest, InstantiateMakesALiveCopyAtThePlaceWithReferencesIntoTheCopy) {
  rt.StartPhase();
  const Quat turn = QuatFromEuler({0, 90, 0});

  const ObjectRef copy = rt.Instantiate(original, {1, 2, 3}, turn);
  rt.Step(0.1F);

  ASSERT_NE(copy, original.root);
  EXPECT_TRUE(copy->activeInHierarchy());
  EXPECT_EQ(copy->position(), Vec3(1, 2, 3));
  // A quaternion and its negative describe the same rotation, so the absolute value of the dot
  // product is compared with 1.
  EXPECT_NEAR(std::abs(glm::dot(copy->rotation(), turn)), 1.0F, 1e-6F);
  ASSERT_EQ(copy->children().size(), 1U);
  // The list of children holds ids, so a reference is rebuilt from the scene and the id.
  const ObjectRef copyLid(&rt.scene(), copy->children().front());
  // The lid sits one unit up from the root, and a turn about the y axis leaves that offset alone:
  // (1, 2, 3) plus (0, 1, 0) is (1, 3, 3).
  EXPECT_NEAR(glm::length(copyLid->position() - Vec3(1, 3, 3)), 0.0F, 1e-5F);

  const Ref<Probe> copyRoot = copy->GetComponent<Probe>();
  const Ref<Probe> copyLidProbe = copyLid->GetComponent<Probe>();
  const Ref<Marker> copyLidMarker = copyLid->GetComponent<Marker>();
  // The start phase ran before the copy existed, so this start and update both come from the
  // single step above.
  EXPECT_EQ(copyRoot->starts, 1);
  EXPECT_EQ(copyRoot->updates, 1);
  EXPECT_EQ(copyRoot->value, 7);
  // Inside the tree: into the copy. Outside: kept. Empty: stays empty.
  EXPECT_EQ(copyRoot->target, copyLid);
  EXPECT_EQ(copyRoot->peer, copyLidMarker);
  ASSERT_EQ(copyRoot->targets.size(), 4U);
  EXPECT_EQ(copyRoot->targets[0], copyLid);
  EXPECT_EQ(copyRoot->targets[1], keeper.object());
  EXPECT_EQ(copyRoot->targets[2], copy);
  EXPECT_FALSE(copyRoot->targets[3].IsValid());
  EXPECT_EQ(copyLidProbe->peer, keeperMarker);
  EXPECT_EQ(copyLidProbe->target, keeper.object());
  // The template is untouched.
  EXPECT_EQ(root->target, ObjectRef(&rt.scene(), original.root->children().front()));
  EXPECT_EQ(root->starts, 0);
}

TEST_F(CloneTest, ButtonBindingsInsideTheTreePointIntoTheCopy) {
  rt.StartPhase();
  const ObjectRef copy = rt.Instantiate(original, {0, 0, 0}, Quat(1, 0, 0, 0));

  copy->GetComponent<Button>()->Press();

  // The copy takes over the value 7 and its own button adds 1. The keeper is shared with the
  // template, so it receives the 10.
  EXPECT_EQ(copy->GetComponent<Probe>()->value, 8);
  EXPECT_EQ(root->value, 7);
  EXPECT_EQ(keeper->value, 10);
}

TEST_F(CloneTest, EachCopyIsOneMoreLiveInstanceUntilRemoved) {
  rt.StartPhase();
  const auto liveRoots = [&] {
    int count = 0;
    for (const Component* c : rt.scene().LiveComponents(Probe::StaticClass())) {
      // The tag is copied with the rest and singles out the roots; the lids of the copies and the
      // keeper are live probes as well. The cast holds because only components of class Probe were
      // asked for.
      if (static_cast<const Probe*>(c)->tag == "root") ++count;
    }
    return count;
  };
  const ObjectRef a = rt.Instantiate(original, {0, 0, 0}, Quat(1, 0, 0, 0));
  rt.Instantiate(original, {1, 0, 0}, Quat(1, 0, 0, 0));
  rt.Instantiate(original, {2, 0, 0}, Quat(1, 0, 0, 0));
  EXPECT_EQ(liveRoots(), 3);

  rt.Destroy(a);
  rt.Step(0.1F);

  EXPECT_EQ(liveRoots(), 2);
  EXPECT_TRUE(original.root.IsValid());
}

}  // namespace
}  // namespace wp
