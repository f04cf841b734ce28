/*
 * Runs misuses of pools, handles and the object tree as death tests, and checks that each one
 * stops the process with the text of the invariant it breaks. A table pairs every misuse, held as
 * a callable, with that text, and one loop hands the rows to EXPECT_DEATH. The crash happens in a
 * child process, so the rows after it still run. With NDEBUG defined the test skips itself.
 */
#include "engine/core/Assert.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/Pool.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace wp {
namespace {

/// What a caller must never do to a pool, a handle or the object tree, and the invariant each
/// one breaks. Empty and dead handles are no such thing: they throw (RefTest).
struct Misuse {
  const char* name;
  std::function<void()> misuse;
  // Matched as a regular expression against what the dying process writes to stderr.
  const char* invariant;
};

// Takes the two steps in the order a pool asks for, Reserve and then Fill with the id just handed
// out, so a misuse starts from a properly filled slot.
Id Filled(Pool<int>& pool, int value) {
  const Id id = pool.Reserve();
  pool.Fill(id, std::make_unique<int>(value));
  return id;
}

TEST(BrokenInvariant, StopsADebugBuildAndNamesWhatBroke) {
#ifdef NDEBUG
  GTEST_SKIP() << "asserts are compiled out of this build";
#endif
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const Misuse misuses[] = {
      {"released twice",
       [] {
         Pool<int> pool;
         const Id id = Filled(pool, 1);
         pool.Release(id);
         pool.Release(id);
       },
       "only a live occupant is released, and once"},
      {"an id of a larger pool",
       [] {
         Pool<int> big, small;
         Filled(big, 1);
         // The comma operator fills a second slot, then keeps the id of the third, whose index
         // lies past the one slot filled in the small pool.
         const Id third = (Filled(big, 2), Filled(big, 3));
         Filled(small, 1);
         (void)small.Get(third);
       },
       "an id's index lies within its pool"},
      {"a generation the slot never had",
       [] {
         Pool<int> pool;
         const Id id = Filled(pool, 1);
         (void)pool.Get(Id{id.index, id.generation + 1});
       },
       "an id's generation is one its slot has had"},
      {"filled without reserving",
       [] {
         Pool<int> pool;
         const Id id = Filled(pool, 1);
         // The id was filled above and no Reserve has come since.
         pool.Fill(id, std::make_unique<int>(2));
       },
       "Fill takes the id of the last Reserve"},
      {"a handle with an id and no scene",
       [] {
         (void)ObjectRef(nullptr, Id{0, 1});
       },
       "a handle with an id knows its scene"},
      {"an object put under its own child",
       [] {
         Runtime rt;
         const ObjectRef parent = rt.CreateObject("Parent");
         const ObjectRef child = rt.scene().CreateObject("Child", parent);
         parent->SetParent(child);
       },
       "an object is never under itself"},
      {"an object put under itself",
       [] {
         Runtime rt;
         const ObjectRef self = rt.CreateObject("Self");
         self->SetParent(self);
       },
       "an object is never under itself"},
      {"a parent from another scene",
       [] {
         Runtime rt, other;
         const ObjectRef stranger = other.CreateObject("Stranger");
         rt.CreateObject("Object")->SetParent(stranger);
       },
       "a parent is of the same scene"},
  };
  for (const Misuse& m : misuses) {
    EXPECT_DEATH(m.misuse(), m.invariant) << m.name;
  }
}

}  // namespace
}  // namespace wp
