/*
 * Turns the text of a PATH into a head class, an optional head index and a list of steps, then
 * walks those steps to a component, object, field or plain value. Parsing a PATH other than
 * count(...) ends with a trial walk over classes and fields alone, so a misspelt member throws
 * PathError before an instance is needed. Resolving repeats the walk on live instances, where a
 * missing one gives null instead of an error. A PathCursor holds on to the instance a bare class
 * name stood for; it points at its path and runtime, so both must outlive it.
 */
#include "app/ValuePath.h"

#include <cctype>
#include <charconv>
#include <sstream>

#include "app/ObjectProperties.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quoted.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SettingsObject.h"
#include "engine/scene/FieldCodec.h"

namespace wp::app {

namespace {

/// Where a walk along a PATH stands. A check walks with no runtime: only the classes and
/// fields are known then, never the instances.
struct Cursor {
  enum class Kind { kNull, kComponent, kObject, kSettings, kField, kElement, kValue };
  Kind kind = Kind::kNull;
  // Set in a check as well, since members are looked up by class; an object has none.
  const ClassInfo* cls = nullptr;
  Component* component = nullptr;
  GameObject* object = nullptr;
  // Holder of the field or the settings themselves; null in a check, so it is read only in a live
  // walk.
  Reflected* owner = nullptr;
  const FieldInfo* field = nullptr;
  int element = -1;
  nlohmann::json value;
};

// A null component means two things: gone in a live walk, which gives kNull, but simply unknown in
// a check, where the kind stays kComponent so that later steps are still tested.
Cursor OfComponent(Component* c, const ClassInfo* cls, bool live) {
  Cursor out;
  out.cls = cls;
  if (c != nullptr || !live) out.kind = Cursor::Kind::kComponent;
  out.component = c;
  out.object = c != nullptr ? &c->gameObject() : nullptr;
  return out;
}

Cursor OfObject(GameObject* o, bool live) {
  Cursor out;
  if (o != nullptr || !live) out.kind = Cursor::Kind::kObject;
  out.object = o;
  return out;
}

Cursor OfValue(nlohmann::json value) {
  Cursor out;
  out.kind = Cursor::Kind::kValue;
  out.value = std::move(value);
  return out;
}

// Takes one step at a time from a Cursor to the next. A check and a live walk share this code so
// that both accept the same steps; it keeps a reference to the path's text, which must outlive it.
class Walker {
 public:
  Walker(const std::string& path, bool live) : path_(path), live_(live) {}

  [[noreturn]] void Fail(const std::string& reason) const {
    throw PathError(path_ + ": " + reason);
  }

  /// A reference field followed to what it names.
  Cursor Deref(const Cursor& c) const {
    const FieldInfo& f = *c.field;
    switch (f.type) {
      case FieldType::kComponent:
        // The class is the field's declared target, not that of the instance, so a live walk finds
        // the same members the check did.
        return OfComponent(live_ ? f.Get<ComponentRefBase>(*c.owner).TryGet() : nullptr, f.target,
                           live_);
      case FieldType::kObject:
        return OfObject(live_ ? f.Get<ObjectRef>(*c.owner).TryGet() : nullptr, live_);
      case FieldType::kSettings: {
        Cursor out;
        out.kind = Cursor::Kind::kSettings;
        out.cls = f.target;
        out.owner = live_ ? f.Get<SettingsRefBase>(*c.owner).shared().get() : nullptr;
        // Unset settings end a live walk in null; the class set above no longer counts then.
        if (live_ && out.owner == nullptr) out.kind = Cursor::Kind::kNull;
        return out;
      }
      default:
        Fail(Quoted(f.name) + " has no members");
    }
  }

  Cursor FieldOf(Reflected* owner, const FieldInfo& f) const {
    Cursor out;
    out.kind = Cursor::Kind::kField;
    out.owner = owner;
    out.field = &f;
    return out;
  }

  // Moves to a named member. Null stays null through all further steps, so a PATH broken halfway
  // prints null, while a name that cannot exist throws.
  Cursor Member(const Cursor& c, const std::string& name) const {
    switch (c.kind) {
      case Cursor::Kind::kNull:
        return c;
      case Cursor::Kind::kComponent:
        // Fields are searched first, so a field hides an object property of the same name.
        if (const FieldInfo* f = c.cls->FindField(name)) return FieldOf(c.component, *f);
        if (IsObjectProperty(name)) return Property(c.object, name);
        Fail("no field or object property " + Quoted(name) + " on " + c.cls->name);
      case Cursor::Kind::kSettings:
        if (const FieldInfo* f = c.cls->FindField(name)) return FieldOf(c.owner, *f);
        Fail("no field " + Quoted(name) + " on " + c.cls->name);
      case Cursor::Kind::kObject:
        if (IsObjectProperty(name)) return Property(c.object, name);
        Fail("no object property " + Quoted(name));
      case Cursor::Kind::kField:
        // Answered before the reference is followed, and only for lists; on another field,
        // "length" is looked up in what the field names. A check has no list to measure, but still
        // ends on a plain value, so a step after it is refused at once.
        if (name == "length" && c.field->kind().list) {
          return OfValue(live_ ? nlohmann::json(c.field->kind().size(*c.field, *c.owner))
                               : nullptr);
        }
        // A reference is followed only when a step comes after it, so a PATH that ends on the
        // field still means the field. The recursion is one level deep, as Deref never returns a
        // field.
        return Member(Deref(c), name);
      case Cursor::Kind::kElement:
        if (c.field->type == FieldType::kObjectList) {
          GameObject* o = nullptr;
          // The element needs no range test here: in a live walk, Index has already turned one
          // outside the list into null.
          if (live_) o = c.field->Get<std::vector<ObjectRef>>(*c.owner)[c.element].TryGet();
          return Member(OfObject(o, live_), name);
        }
        Fail("an element of '" + c.field->name + "' has no members");
      case Cursor::Kind::kValue:
        Fail(Quoted(name) + " follows a plain value");
    }
    return c;
  }

  // Only a list field can be indexed, so a second [i] straight after the first is refused.
  Cursor Index(const Cursor& c, int index) const {
    if (c.kind == Cursor::Kind::kNull) return c;
    if (c.kind != Cursor::Kind::kField || !c.field->kind().list) Fail("only a list takes [i]");
    // An index past the end is null rather than an error, since a list may grow or shrink during a
    // run. The test for a negative comes before the cast, which would make it a huge number.
    if (live_ && (index < 0 ||
                  static_cast<std::size_t>(index) >= c.field->kind().size(*c.field, *c.owner))) {
      return Cursor{};
    }
    // The copy keeps owner and field, because an element is reached through its whole list.
    Cursor out = c;
    out.kind = Cursor::Kind::kElement;
    out.element = index;
    return out;
  }

 private:
  Cursor Property(GameObject* o, const std::string& name) const {
    return OfValue(live_ && o != nullptr ? ObjectProperty(*o, name) : nullptr);
  }

  const std::string& path_;
  bool live_;
};

bool IsNameChar(char c) {
  // The cast is needed because isalnum is undefined for a negative char, which bytes outside ASCII
  // can be.
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

}  // namespace

void ValuePath::Fail(const std::string& reason) const {
  throw PathError(text_ + ": " + reason);
}

// Keeps the order given and skips empty items, so "A.x,,B.y" gives two paths. Spaces are not
// trimmed: one after a comma fails as a missing name. One bad item throws for the whole call.
std::vector<ValuePath> ValuePath::ParseLists(const std::vector<std::string>& lists,
                                             const ClassRegistry& classes) {
  std::vector<ValuePath> paths;
  for (const std::string& list : lists) {
    std::stringstream items(list);
    for (std::string item; std::getline(items, item, ',');) {
      if (!item.empty()) paths.push_back(Parse(item, classes));
    }
  }
  return paths;
}

// Reads from left to right with one position shared by the two helpers below. For A[1].b[0].c the
// head index is 1 and the steps are b, [0] and c.
ValuePath ValuePath::Parse(std::string_view text, const ClassRegistry& classes) {
  ValuePath path;
  // Stored before anything can fail, as each message begins with it.
  path.text_ = std::string(text);
  std::size_t at = 0;
  const auto name = [&] {
    const std::size_t from = at;
    while (at < text.size() && IsNameChar(text[at])) ++at;
    // Positions in messages count from 1: in "A..b" the name is missing at index 2, told as
    // character 3.
    if (at == from) path.Fail("a name was expected at character " + std::to_string(from + 1));
    return std::string(text.substr(from, at - from));
  };
  const auto index = [&] {
    ++at;  // '['
    const std::size_t close = text.find(']', at);
    int value = 0;
    const auto digits = text.substr(at, close == std::string_view::npos ? 0 : close - at);
    // from_chars skips no spaces and reports overflow in ec. "[3x]" is caught because reading
    // stops before the x, "[-1]" by its sign, and "[]" or a missing bracket because there are no
    // digits.
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (close == std::string_view::npos || ec != std::errc() ||
        end != digits.data() + digits.size() || value < 0) {
      path.Fail("[i] needs a whole number from 0");
    }
    at = close + 1;
    return value;
  };

  // Tested first, since the bracket is no name character and would otherwise be told as
  // unexpected.
  if (text.substr(0, 6) == "count(") {
    at = 6;
    path.count_ = true;
    const std::string cls = name();
    if (at >= text.size() || text[at] != ')') path.Fail("count( needs a closing )");
    ++at;
    path.head_ = classes.Find(cls);
    if (path.head_ == nullptr) path.Fail("no class named " + Quoted(cls));
    if (at != text.size()) path.Fail("count(...) takes no further steps");
    return path;
  }

  const std::string cls = name();
  path.head_ = classes.Find(cls);
  if (path.head_ == nullptr || !path.head_->IsComponent())
    path.Fail("no component class named " + Quoted(cls));
  // An index right after the class picks an instance, not a list element. Another one, as in
  // A[1][0], becomes a step, which Check refuses because a component is no list.
  if (at < text.size() && text[at] == '[') path.headIndex_ = index();
  while (at < text.size()) {
    if (text[at] == '.') {
      ++at;
      path.steps_.push_back(Step{false, name(), 0});
    } else if (text[at] == '[') {
      path.steps_.push_back(Step{true, {}, index()});
    } else {
      path.Fail("unexpected " + Quoted(text.substr(at, 1)));
    }
  }
  path.Check();
  return path;
}

// Walks with no instances, where no step can give null, so each one is tested. It also notes the
// component class the PATH ends on, directly or through a component field, for callers that need
// it before the run.
void ValuePath::Check() {
  const Walker walk(text_, false);
  Cursor c = OfComponent(nullptr, head_, false);
  for (const Step& step : steps_)
    c = step.isIndex ? walk.Index(c, step.index) : walk.Member(c, step.member);
  if (c.kind == Cursor::Kind::kComponent) {
    componentClass_ = c.cls;
  } else if (c.kind == Cursor::Kind::kField && c.field->type == FieldType::kComponent) {
    componentClass_ = c.field->target;
  }
}

// Returns the instance at `index` in the scene's component order, or null, and always sets `count`
// to the total, so the loop goes on after a match. With A, B, a template A and another A, index 1
// gives the last A and a count of 2.
Component* ValuePath::Instance(Runtime& runtime, std::size_t index, std::size_t& count) const {
  // Counted in place: a watched PATH is resolved every frame, and a list would cost a heap
  // allocation each time.
  const Scene& scene = runtime.scene();
  Component* found = nullptr;
  count = 0;
  for (const Id id : scene.componentOrder()) {
    Component* c = scene.TryComponent(id);
    // Classes are compared by address, so an instance of a derived class is not counted.
    if (&c->Class() != head_ || c->gameObject().isTemplate()) continue;
    if (count == index) found = c;
    ++count;
  }
  return found;
}

void ValuePath::FailSeveral(std::size_t count) const {
  Fail(std::to_string(count) + " " + head_->name + " in the scene; name one as " + head_->name +
       "[i]");
}

// Stricter than Resolve: none is an error here too, as a cursor must start from one certain
// instance.
Component* ValuePath::SingleInstance(Runtime& runtime) const {
  std::size_t count = 0;
  Component* head = Instance(runtime, 0, count);
  if (count == 0) Fail("no " + head_->name + " in the scene");
  if (count > 1) FailSeveral(count);
  return head;
}

void ValuePath::RequireInstance(Runtime& runtime) const {
  // These two have an answer without an instance: a count of 0, or null.
  if (count_ || headIndex_) return;
  std::size_t count = 0;
  (void)Instance(runtime, 0, count);
  if (count == 0) Fail("no " + head_->name + " in the scene");
}

// The target points into live instances, so it should be used at once and not kept across frames.
PathTarget ValuePath::Resolve(Runtime& runtime) const {
  std::size_t count = 0;
  if (count_) {
    (void)Instance(runtime, 0, count);
    PathTarget target;
    target.kind = PathTarget::Kind::kValue;
    target.value = count;
    return target;
  }
  if (headIndex_)
    return ResolveFrom(Instance(runtime, static_cast<std::size_t>(*headIndex_), count));
  // Gone during the run: null from then on, as for Name[i].
  Component* head = Instance(runtime, 0, count);
  // Taking the first of several could silently switch to another instance when one goes.
  if (count > 1) FailSeveral(count);
  return ResolveFrom(head);
}

PathTarget ValuePath::ResolveFrom(Component* head) const {
  PathTarget target;
  if (head == nullptr) return target;
  const Walker walk(text_, true);
  Cursor c = OfComponent(head, head_, true);
  for (const Step& step : steps_)
    c = step.isIndex ? walk.Index(c, step.index) : walk.Member(c, step.member);

  switch (c.kind) {
    case Cursor::Kind::kNull:
      break;
    case Cursor::Kind::kComponent:
      target.kind = PathTarget::Kind::kComponent;
      target.component = c.component;
      target.object = c.object;
      break;
    case Cursor::Kind::kObject:
      target.kind = PathTarget::Kind::kObject;
      target.object = c.object;
      break;
    case Cursor::Kind::kSettings:
      target.kind = PathTarget::Kind::kValue;
      // Only settings reach this kind, and unset ones became null on the way, so the cast and the
      // read hold. They print as their name.
      target.value = static_cast<SettingsObject*>(c.owner)->name;
      break;
    case Cursor::Kind::kField:
    // The field is not read here: a caller may want to write to it through its owner or follow the
    // reference it holds.
    case Cursor::Kind::kElement:
      target.kind =
          c.kind == Cursor::Kind::kField ? PathTarget::Kind::kField : PathTarget::Kind::kElement;
      target.owner = c.owner;
      target.field = c.field;
      target.element = c.element;
      break;
    case Cursor::Kind::kValue:
      target.kind = PathTarget::Kind::kValue;
      target.value = c.value;
      break;
  }
  return target;
}

nlohmann::json ValuePath::Evaluate(Runtime& runtime) const {
  return Print(Resolve(runtime));
}

nlohmann::json ValuePath::Print(const PathTarget& t) {
  switch (t.kind) {
    case PathTarget::Kind::kNull:
      return nullptr;
    case PathTarget::Kind::kComponent:
    case PathTarget::Kind::kObject:
      // A component prints as the name of its object, which ResolveFrom fills in for both kinds.
      return t.object->name();
    case PathTarget::Kind::kField:
      return WriteField(*t.field, *t.owner);
    case PathTarget::Kind::kElement:
      // One element prints as it does inside its whole list: one rule for every list kind.
      return WriteField(*t.field, *t.owner).at(static_cast<std::size_t>(t.element));
    case PathTarget::Kind::kValue:
      return t.value;
  }
  return nullptr;
}

PathCursor::PathCursor(const ValuePath& path, Runtime& runtime) : path_(&path), runtime_(&runtime) {
  if (!path.count_ && !path.headIndex_) {
    Component* head = path.SingleInstance(runtime);
    // Held as a reference by id rather than a bare pointer, so that a component gone later reads
    // as null.
    head_ = ComponentRefBase(&runtime.scene(), head->id());
  }
}

nlohmann::json PathCursor::Value() const {
  // Searched anew at each reading, since the answer changes as instances come and go. A bare name
  // stays with its first instance, even if more of the class appear later.
  if (path_->count_ || path_->headIndex_) return path_->Evaluate(*runtime_);
  return ValuePath::Print(path_->ResolveFrom(head_.TryGet()));
}

// Null means nothing is there now, including an empty reference field; a PATH that ends on another
// kind of thing throws.
Component* ValuePath::ResolveComponent(Runtime& runtime) const {
  const PathTarget t = Resolve(runtime);
  if (t.kind == PathTarget::Kind::kNull) return nullptr;
  if (t.kind == PathTarget::Kind::kField && t.field->type == FieldType::kComponent) {
    return t.field->Get<ComponentRefBase>(*t.owner).TryGet();
  }
  if (t.kind != PathTarget::Kind::kComponent) Fail("names no component");
  return t.component;
}

// Accepts whatever leads to one object: the object, a component on it, a reference to either, or
// an element of an object list.
GameObject* ValuePath::ResolveObject(Runtime& runtime) const {
  const PathTarget t = Resolve(runtime);
  switch (t.kind) {
    case PathTarget::Kind::kNull:
      return nullptr;
    case PathTarget::Kind::kComponent:
    case PathTarget::Kind::kObject:
      return t.object;
    case PathTarget::Kind::kField:
      if (t.field->type == FieldType::kObject) return t.field->Get<ObjectRef>(*t.owner).TryGet();
      if (t.field->type == FieldType::kComponent) {
        const Component* c = t.field->Get<ComponentRefBase>(*t.owner).TryGet();
        return c == nullptr ? nullptr : &c->gameObject();
      }
      break;
    case PathTarget::Kind::kElement:
      if (t.field->type == FieldType::kObjectList) {
        return t.field->Get<std::vector<ObjectRef>>(*t.owner)[static_cast<std::size_t>(t.element)]
            .TryGet();
      }
      break;
    case PathTarget::Kind::kValue:
      break;
  }
  // Reached by plain values and by fields or elements that hold no object; null has already
  // returned.
  Fail("names no scene object");
}

}  // namespace wp::app
