/*
 * Checks when a renderer shares a material and when it gets a copy of its own. SetMaterial shares
 * what it is given, while material() hands out a copy private to the renderer, so its changes
 * don't reach others.
 */
#include "engine/widgets/Renderer.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Runtime.h"

namespace wp {
namespace {

TEST(RendererTest, MaterialGivesThisRendererItsOwnCopyOnce) {
  Runtime rt;
  const auto shared = std::make_shared<Material>(Material{"Leaf", {1, 1, 1, 1}, nullptr, nullptr});
  const Ref<Renderer> a = rt.CreateObject("A")->AddComponent<Renderer>();
  const Ref<Renderer> b = rt.CreateObject("B")->AddComponent<Renderer>();
  a->SetMaterial(shared);
  b->SetMaterial(shared);

  a->material().color = {1, 0, 0, 1};
  // Asked for again after the write: a second copy here would have another address than
  // sharedMaterial() holds below.
  Material* const own = &a->material();

  EXPECT_EQ(own, a->sharedMaterial().get()) << "the same own copy on the second call";
  EXPECT_EQ(shared->color, Color(1, 1, 1, 1));
  EXPECT_EQ(b->sharedMaterial(), shared);

  a->SetMaterial(shared);
  EXPECT_EQ(a->sharedMaterial(), shared) << "a new material is shared again until changed";
}

TEST(RendererTest, ACloneSharesTheOriginalsMaterialUntilItChangesIt) {
  Runtime rt;
  const ObjectRef original = rt.CreateObject("Original");
  const Ref<Renderer> renderer = original->AddComponent<Renderer>();
  // This already gives the original its own green copy, which the clone then starts from; turning
  // the clone blue must leave it green.
  renderer->material().color = {0, 1, 0, 1};
  rt.scene().MarkTemplate(original.id());

  const ObjectRef copy = rt.Instantiate(TemplateRef{original}, {0, 0, 0}, Quat(1, 0, 0, 0));
  const Ref<Renderer> copied = copy->GetComponent<Renderer>();
  copied->material().color = {0, 0, 1, 1};

  EXPECT_EQ(renderer->material().color, Color(0, 1, 0, 1));
  EXPECT_EQ(copied->material().color, Color(0, 0, 1, 1));
}

}  // namespace
}  // namespace wp
