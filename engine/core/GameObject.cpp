/*
 * Keeps an object's place in the scene's tree, its live flag and its transform. Objects are linked
 * by Id and looked up through the scene, and a parent that does not resolve is treated as none.
 * The live flag is cached and pushed down the subtree when it changes, while world positions and
 * rotations are worked out along the chain of parents at each call.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Assert.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace wp {

GameObject::GameObject(Scene& scene, Id id, std::string name)
    : scene_(&scene), id_(id), name_(std::move(name)) {}

ObjectRef GameObject::ref() const {
  return {scene_, id_};
}

Runtime& GameObject::runtime() const {
  return scene_->runtime();
}

void GameObject::SetActive(bool active) {
  active_ = active;
  RefreshLive();
}

void GameObject::RefreshLive() {
  // Every parent counts: an object put under a template after marking carries no mark itself.
  const GameObject* p = scene_->TryObject(parent_);
  const bool live = active_ && !template_ && (p == nullptr || p->live_);
  // An unchanged flag leaves the subtree as it was, which is consistent with it already.
  if (live == live_) return;
  // Set before the children are visited, because each child's RefreshLive reads its parent's
  // live_.
  live_ = live;
  scene_->LiveChanged();
  for (const Id child : children_) {
    GameObject* c = scene_->TryObject(child);
    WP_ASSERT(c != nullptr && c->parent_ == id_,
              "a child's parent link names the object it is under");
    c->RefreshLive();
  }
}

ObjectRef GameObject::parent() const {
  return parent_.IsNull() ? ObjectRef() : ObjectRef(scene_, parent_);
}

bool GameObject::IsSelfOrUnder(const GameObject* other) const {
  // Climbs from `other` to the top; a null `other` gives false, which lets SetParent check an
  // empty parent.
  for (const GameObject* p = other; p != nullptr; p = scene_->TryObject(p->parent_)) {
    if (p == this) return true;
  }
  return false;
}

void GameObject::PlaceAfter(const GameObject& sibling) {
  WP_ASSERT(sibling.parent_ == parent_, "a sibling shares the parent");
  GameObject* parent = scene_->TryObject(parent_);
  std::vector<Id>& siblings = parent != nullptr ? parent->children_ : scene_->roots_;
  // Erasing first means the sibling's place is looked up in the shortened list: in A B C D,
  // placing A after C gives B C A D. `sibling` must be a different object, since this id is out of
  // the list by then.
  siblings.erase(std::find(siblings.begin(), siblings.end(), id_));
  siblings.insert(std::find(siblings.begin(), siblings.end(), sibling.id_) + 1, id_);
}

void GameObject::SetParent(ObjectRef parent) {
  WP_ASSERT(parent.scene() == nullptr || parent.scene() == scene_, "a parent is of the same scene");
  WP_ASSERT(!IsSelfOrUnder(parent.TryGet()), "an object is never under itself");
  // The cycle check comes before this, while the tree is still whole. The object then joins the
  // new siblings last, and its live flag is refreshed only once the new parent is in place.
  scene_->Detach(*this);
  if (GameObject* p = parent.TryGet()) {
    parent_ = p->id_;
    p->children_.push_back(id_);
  } else {
    scene_->roots_.push_back(id_);
  }
  RefreshLive();
}

std::string GameObject::Path() const {
  std::string path = name_;
  for (const GameObject* o = scene_->TryObject(parent_); o != nullptr;
       o = scene_->TryObject(o->parent_)) {
    // For Child under Root, "/" and then "Root" go in front, giving "Root/Child".
    path.insert(0, 1, '/').insert(0, o->name_);
  }
  return path;
}

glm::mat4 GameObject::LocalToWorld() const {
  // The rightmost factor acts first: scale, then rotation, then offset.
  glm::mat4 local = glm::translate(glm::mat4(1.0F), localPosition_) *
                    glm::mat4_cast(localRotation_) * glm::scale(glm::mat4(1.0F), localScale_);
  const GameObject* p = scene_->TryObject(parent_);
  return p == nullptr ? local : p->LocalToWorld() * local;
}

// A point goes through each object's scale, rotation and offset in turn: cheaper than building
// the matrices, which the frame loop would do for every move of every layer.
Vec3 GameObject::TransformPoint(Vec3 local) const {
  const Vec3 inParent = localPosition_ + localRotation_ * (localScale_ * local);
  const GameObject* p = scene_->TryObject(parent_);
  return p == nullptr ? inParent : p->TransformPoint(inParent);
}

Vec3 GameObject::InverseTransformPoint(Vec3 world) const {
  const GameObject* p = scene_->TryObject(parent_);
  const Vec3 inParent = p == nullptr ? world : p->InverseTransformPoint(world);
  // Undoes TransformPoint in reverse order: with offset 10, scale 2 and no rotation, 1 goes out as
  // 12 and comes back as (12 - 10) / 2 = 1. Each scale component must be non-zero.
  return (glm::inverse(localRotation_) * (inParent - localPosition_)) / localScale_;
}

Vec3 GameObject::position() const {
  const GameObject* p = scene_->TryObject(parent_);
  // The object's own rotation and scale do not move its origin, so only the parents' transforms
  // apply.
  return p == nullptr ? localPosition_ : p->TransformPoint(localPosition_);
}

void GameObject::SetPosition(Vec3 world) {
  const GameObject* p = scene_->TryObject(parent_);
  localPosition_ = p == nullptr ? world : p->InverseTransformPoint(world);
}

Quat GameObject::rotation() const {
  const GameObject* p = scene_->TryObject(parent_);
  return p == nullptr ? localRotation_ : p->rotation() * localRotation_;
}

void GameObject::SetRotation(Quat world) {
  const GameObject* p = scene_->TryObject(parent_);
  // Solves parent * local = world for the local part, so that rotation() then gives `world` back.
  localRotation_ = p == nullptr ? world : glm::inverse(p->rotation()) * world;
}

Id GameObject::FindComponentId(const ClassInfo& cls) const {
  for (const Id id : components_) {
    const Component* c = scene_->TryComponent(id);
    // Classes are compared by address, so a component of a derived class does not match.
    if (c != nullptr && &c->Class() == &cls) return id;
  }
  return {};
}

Id GameObject::Attach(std::unique_ptr<Component> component) {
  return scene_->AddComponent(id_, std::move(component));
}

}  // namespace wp
