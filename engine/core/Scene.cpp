/*
 * Builds, copies, searches and removes the tree of objects and the components on them. The pools
 * own both and everything else refers to them by id: roots_ and each object's child list shape the
 * tree, and order_ keeps the components in creation order. Creation fills a pool slot and lists
 * its id; removal undoes both. Copying goes through the same creation calls, so copies get their
 * own ids and places in the order.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <utility>

#include "engine/core/Assert.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Errors.h"

namespace wp {

namespace {

// Called only from assertions, so it may have no caller where those compile to nothing.
[[maybe_unused]] bool ListedOnce(const std::vector<Id>& list, Id id) {
  return std::count(list.begin(), list.end(), id) == 1;
}

}  // namespace

Scene::Scene(Runtime& runtime) : runtime_(&runtime) {}

// Members are destroyed in reverse order of declaration, so components go while the objects they
// sit on still exist.
Scene::~Scene() = default;

ObjectRef Scene::CreateObject(std::string name, ObjectRef parent) {
  const Id id = objects_.Reserve();
  objects_.Fill(id, std::make_unique<GameObject>(*this, id, std::move(name)));
  // Listed at the top level whatever the parent, since an object without one must be in roots_;
  // SetParent moves it from there.
  roots_.push_back(id);
  if (parent.IsValid()) TryObject(id)->SetParent(parent);
  return {this, id};
}

GameObject* Scene::TryObject(Id id) const {
  return objects_.Get(id);
}

Component* Scene::TryComponent(Id id) const {
  return components_.Get(id);
}

Id Scene::AddComponent(Id object, std::unique_ptr<Component> component) {
  GameObject* owner = TryObject(object);
  if (owner == nullptr) throw MissingReferenceError("component added to a removed object");
  WP_ASSERT(component != nullptr && component->scene_ == nullptr, "a component is added once");
  const Id id = components_.Reserve();
  WP_ASSERT(std::find(order_.begin(), order_.end(), id) == order_.end(),
            "a new component is not yet in the run order");
  component->scene_ = this;
  component->id_ = id;
  component->object_ = object;
  component->owner_ = owner;
  // Numbers are not reused, so order_ stays sorted by them: after 0, 1 and 2, removing 1 still
  // gives the next component 3.
  component->sequence_ = nextSequence_++;
  component->frameStep_ = component->Class().frameStep;
  // The move empties `component`, so its fields are set before this.
  components_.Fill(id, std::move(component));
  owner->components_.push_back(id);
  order_.push_back(id);
  LiveChanged();
  return id;
}

void Scene::MarkTemplate(Id root) {
  GameObject* object = TryObject(root);
  if (object == nullptr) return;
  object->template_ = true;
  for (const Id child : object->children_) MarkTemplate(child);
  // By now the whole subtree below carries the flag.
  object->RefreshLive();
}

void Scene::CopyInto(const GameObject& original, ObjectRef parent, CloneMap& map) {
  const ObjectRef copy = CreateObject(original.name(), parent);
  GameObject& made = *copy;
  made.SetActive(original.active_);
  // Set after the parenting, so these values stand whatever SetParent did to them.
  made.localPosition_ = original.localPosition_;
  made.localRotation_ = original.localRotation_;
  made.localScale_ = original.localScale_;
  made.rect = original.rect;
  map.AddObject(original.id(), copy.id());
  for (const Id cid : original.components_) {
    const Component* c = TryComponent(cid);
    WP_ASSERT(c != nullptr, "an object's components outlive it");
    const Id newId = AddComponent(copy.id(), c->Class().cloneComponent(*c));
    map.AddComponent(cid, newId);
  }
  // Copy the child list first: creating objects may grow the pool under us.
  const std::vector<Id> children = original.children_;
  for (const Id child : children) CopyInto(*TryObject(child), copy, map);
}

// Works in two passes because a reference may point at something copied later: a component on the
// first child can name one on the second, whose copy has no id until CopyInto is done.
ObjectRef Scene::CloneTree(Id root, ObjectRef parent) {
  const GameObject* original = TryObject(root);
  if (original == nullptr) throw MissingReferenceError("clone of a removed template");
  CloneMap map(*this);
  CopyInto(*original, parent, map);
  // References that pointed into the template now point into the copy.
  for (const auto& [from, to] : map.components()) {
    Component& c = *TryComponent(to);
    for (const FieldInfo& field : c.Class().fields) field.kind().remap(field, c, map);
  }
  return {this, map.copyRoot()};
}

// Leaves the object in no list, so the caller must list it again or release it.
void Scene::Detach(GameObject& object) {
  GameObject* parent = TryObject(object.parent_);
  WP_ASSERT(object.parent_.IsNull() || parent != nullptr, "an object never outlives its parent");
  WP_ASSERT(ListedOnce(parent != nullptr ? parent->children_ : roots_, object.id_),
            "an object is listed once, under its parent or at the top level");
  if (parent != nullptr) {
    auto& siblings = parent->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), object.id_), siblings.end());
  } else {
    roots_.erase(std::remove(roots_.begin(), roots_.end(), object.id_), roots_.end());
  }
  object.parent_ = Id{};
}

// Goes depth first, last child first. The loop ends because each nested call detaches its child
// from this list. An id already gone is ignored.
void Scene::DestroyNow(Id id) {
  GameObject* object = TryObject(id);
  if (object == nullptr) return;
  // Each child leaves the list as it goes; no copy of the list, so a removal allocates nothing.
  while (!object->children_.empty()) DestroyNow(object->children_.back());
  Detach(*object);
  for (const Id cid : object->components_) {
    WP_ASSERT(ListedOnce(order_, cid), "a component is in the run order once");
    components_.Release(cid);
    // Until this runs, order_ names a released component, one reason walks over it check for null.
    order_.erase(std::remove(order_.begin(), order_.end(), cid), order_.end());
  }
  LiveChanged();
  objects_.Release(id);
}

// Takes one name per level: "Root/Child" finds "Root" among the roots, then "Child" among its
// children. The first match wins without backtracking, so a second "Root" is not tried when the
// first lacks "Child". An empty path gives an empty reference.
ObjectRef Scene::FindObject(std::string_view path, bool templates) const {
  const std::vector<Id>* level = &roots_;
  Id found{};
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    found = Id{};
    for (const Id candidate : *level) {
      const GameObject* object = TryObject(candidate);
      if (object != nullptr && object->name() == part && (templates || !object->isTemplate())) {
        found = candidate;
        break;
      }
    }
    if (found.IsNull()) return {};
    level = &TryObject(found)->children_;
  }
  return {const_cast<Scene*>(this), found};
}

std::vector<Component*> Scene::LiveComponents(const ClassInfo& cls) const {
  std::vector<Component*> live;
  for (const Id id : order_) {
    Component* c = TryComponent(id);
    // Compares ClassInfo addresses, so a derived class does not match.
    if (c != nullptr && &c->Class() == &cls && c->gameObject().activeInHierarchy()) {
      live.push_back(c);
    }
  }
  return live;
}

Component* Scene::FirstLiveComponent(const ClassInfo& cls) const {
  for (const Id id : order_) {
    Component* c = TryComponent(id);
    if (c != nullptr && &c->Class() == &cls && c->gameObject().activeInHierarchy()) return c;
  }
  return nullptr;
}

std::vector<Component*> Scene::Instances(const ClassInfo& cls) const {
  std::vector<Component*> found;
  for (const Id id : order_) {
    Component* c = TryComponent(id);
    // Filters on the template flag instead of activity, so inactive objects count.
    if (c != nullptr && &c->Class() == &cls && !c->gameObject().isTemplate()) found.push_back(c);
  }
  return found;
}

std::size_t Scene::objectCount() const {
  return objects_.count();
}

}  // namespace wp
