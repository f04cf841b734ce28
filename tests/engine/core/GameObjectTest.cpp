#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Rotation.h"
#include "engine/core/Runtime.h"

namespace wp {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(glm::length(actual - expected), 0.0F, 1e-5F)
      << "(" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

void ExpectSameRotation(Quat actual, Quat expected) {
  EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.0F, 1e-6F);
}

/// A parent at (10, 0, 0), turned 90° about y (x goes to -z) and scaled by 2.
class TransformTest : public ::testing::Test {
 protected:
  TransformTest()
      : parent(rt.CreateObject("Parent")), child(rt.scene().CreateObject("Child", parent)) {
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalRotation(QuatFromEuler({0, 90, 0}));
    parent->SetLocalScale({2, 2, 2});
  }

  Runtime rt;
  ObjectRef parent;
  ObjectRef child;
};

TEST_F(TransformTest, WorldPositionAndRotationComeFromTheParents) {
  child->SetLocalPosition({1, 0, 0});
  child->SetLocalRotation(QuatFromEuler({90, 0, 0}));
  const ObjectRef grandchild = rt.scene().CreateObject("Grandchild", child);
  grandchild->SetLocalPosition({0, 1, 0});

  ExpectNear(child->position(), {10, 0, -2});
  ExpectSameRotation(child->rotation(), QuatFromEuler({0, 90, 0}) * QuatFromEuler({90, 0, 0}));
  // Local y of the child is turned by 90° about x (to z), then by the parent (z to x), scaled 2.
  ExpectNear(grandchild->position(), {12, 0, -2});
}

TEST_F(TransformTest, SetPositionAndSetRotationRoundTrip) {
  const Vec3 world{3, -4, 5};
  const Quat turn = QuatFromEuler({10, 20, 30});

  child->SetPosition(world);
  child->SetRotation(turn);

  ExpectNear(child->position(), world);
  ExpectSameRotation(child->rotation(), turn);
  ExpectNear(child->localPosition(), {-2.5F, -2, -3.5F});
}

TEST_F(TransformTest, SetParentKeepsTheLocalTransform) {
  const ObjectRef loose = rt.CreateObject("Loose");
  loose->SetLocalPosition({1, 0, 0});

  loose->SetParent(parent);

  ExpectNear(loose->localPosition(), {1, 0, 0});
  ExpectNear(loose->position(), {10, 0, -2});
  EXPECT_EQ(loose->Path(), "Parent/Loose");
  EXPECT_EQ(rt.scene().roots().size(), 1U);
}

// The live flag is kept on each object; every change of an own flag or of a parent must reach
// the whole subtree below it, and an own flag switched off must survive its parents' changes.
TEST(ActiveInHierarchyTest, FollowsOwnFlagsAndParentsThroughEveryChange) {
  Runtime rt;
  const ObjectRef root = rt.CreateObject("Root");
  const ObjectRef other = rt.CreateObject("Other");
  const ObjectRef middle = rt.scene().CreateObject("Middle", root);
  const ObjectRef leaf = rt.scene().CreateObject("Leaf", middle);
  const ObjectRef off = rt.scene().CreateObject("Off", middle);
  off->SetActive(false);
  const auto live = [&] {
    return std::vector<bool>{middle->activeInHierarchy(), leaf->activeInHierarchy(),
                             off->activeInHierarchy()};
  };
  EXPECT_EQ(live(), (std::vector<bool>{true, true, false}));

  root->SetActive(false);
  EXPECT_EQ(live(), (std::vector<bool>{false, false, false}));
  root->SetActive(true);
  EXPECT_EQ(live(), (std::vector<bool>{true, true, false})) << "Off keeps its own flag";

  other->SetActive(false);
  middle->SetParent(other);
  EXPECT_EQ(live(), (std::vector<bool>{false, false, false})) << "moved under an inactive one";
  off->SetActive(true);
  EXPECT_EQ(live(), (std::vector<bool>{false, false, false}));
  middle->SetParent(ObjectRef());
  EXPECT_EQ(live(), (std::vector<bool>{true, true, true})) << "moved out to the roots";

  const ObjectRef made = rt.scene().CreateObject("Made", other);
  EXPECT_FALSE(made->activeInHierarchy()) << "created under an inactive one";
  other->SetActive(true);
  EXPECT_TRUE(made->activeInHierarchy());
}

}  // namespace
}  // namespace wp
