/*
 * Checks how ClassWide finds the one shared component of a class in a runtime. Instance returns
 * the cached component while that exists, otherwise searches for an active one, and creates an
 * object if there is none.
 */
#include "engine/core/ClassWide.h"

#include <gtest/gtest.h>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Runtime.h"

namespace wp {
namespace {

class Keeper final : public Component, public ClassWide<Keeper> {
  WP_REFLECTED_CLASS()
 public:
  int value = 0;
};

const ClassInfo& Keeper::StaticClass() {
  static const ClassInfo info =
      ClassBuilder<Keeper>("Keeper").Field("value", &Keeper::value).Build();
  return info;
}

TEST(ClassWideTest, CreatesAnObjectNamedAfterTheClassAndCachesIt) {
  Runtime rt;
  const Ref<Keeper> made = Keeper::Instance(rt);

  ASSERT_TRUE(made.IsValid());
  EXPECT_EQ(made.object()->name(), "Keeper");
  // The second call must return the same component, and the object count below shows that nothing
  // more was created.
  EXPECT_EQ(Keeper::Instance(rt), made);
  EXPECT_EQ(rt.scene().objectCount(), 1U);
}

TEST(ClassWideTest, FindsAnActiveOneAndPassesOverInactiveOnes) {
  Runtime rt;
  // Made first, so a search that merely took the first Keeper would return this one.
  const Ref<Keeper> asleep = rt.CreateObjectWith<Keeper>("Asleep");
  asleep.object()->SetActive(false);
  const Ref<Keeper> awake = rt.CreateObjectWith<Keeper>("Awake");

  EXPECT_EQ(Keeper::Instance(rt), awake);
  EXPECT_EQ(rt.scene().objectCount(), 2U);
}

TEST(ClassWideTest, KeepsTheCachedOneWhileItExistsAndSearchesAgainOnceRemoved) {
  Runtime rt;
  const Ref<Keeper> first = rt.CreateObjectWith<Keeper>("First");
  ASSERT_EQ(Keeper::Instance(rt), first);
  const Ref<Keeper> second = rt.CreateObjectWith<Keeper>("Second");
  first.object()->SetActive(false);
  EXPECT_EQ(Keeper::Instance(rt), first) << "cached while it exists, active or not";

  // Removes the object at once, so the next Instance call finds its cached component gone and
  // searches again.
  rt.scene().DestroyNow(first.object().id());

  EXPECT_EQ(Keeper::Instance(rt), second);
}

TEST(ClassWideTest, TwoRuntimesDoNotShareTheCache) {
  Runtime one;
  Runtime two;
  const Ref<Keeper> a = Keeper::Instance(one);
  const Ref<Keeper> b = Keeper::Instance(two);

  EXPECT_EQ(a.scene(), &one.scene());
  EXPECT_EQ(b.scene(), &two.scene());
  EXPECT_EQ(two.scene().objectCount(), 1U);
  // Asked again after the other runtime has filled its cache: a cache shared by both would now
  // return b.
  EXPECT_EQ(Keeper::Instance(one).scene(), &one.scene());
}

}  // namespace
}  // namespace wp
