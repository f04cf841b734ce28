/*
 * Checks that renderers share a material until one asks for its own, which then is a private copy.
 */
#include "engine/core/Renderer.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace wp {
namespace {

TEST(RendererTest, OwnMaterialIsACopyTakenOnceAndAReplacementIsSharedAgain) {
  Runtime rt;
  const auto shared =
      std::make_shared<Material>(Material{"Leaves", {1, 1, 1, 1}, nullptr, nullptr});
  const Ref<Renderer> a = rt.CreateObjectWith<Renderer>("A");
  const Ref<Renderer> b = rt.CreateObjectWith<Renderer>("B");
  a->SetMaterial(shared);
  b->SetMaterial(shared);
  EXPECT_EQ(a->sharedMaterial(), b->sharedMaterial());

  // The first call to material() makes the copy, so the red set here must not show on the shared
  // material or on b.
  a->material().color = {1, 0, 0, 1};
  Material& own = a->material();  // the same copy the second time
  own.color.g = 0.5F;
  EXPECT_EQ(a->sharedMaterial()->color, Color(1, 0.5F, 0, 1));
  EXPECT_EQ(shared->color, Color(1, 1, 1, 1));
  EXPECT_EQ(b->sharedMaterial(), shared);

  const auto other = std::make_shared<Material>(Material{"Zest", {0, 1, 0, 1}, nullptr, nullptr});
  a->SetMaterial(other);
  EXPECT_EQ(a->sharedMaterial(), other);
  // The earlier private copy must not be kept after the swap, or this would change the old
  // material and not a copy of the new one.
  a->material().color.a = 0.5F;  // a change after the swap copies the new one
  EXPECT_EQ(other->color, Color(0, 1, 0, 1));
}

}  // namespace
}  // namespace wp
