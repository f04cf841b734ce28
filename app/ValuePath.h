#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"

namespace wp {
class ClassRegistry;
class Component;
class GameObject;
class Reflected;
class Runtime;
}  // namespace wp

namespace wp::app {

/// A PATH that does not resolve; the text names the PATH and the reason.
class PathError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// What a PATH names at one moment.
struct PathTarget {
  enum class Kind { kNull, kComponent, kObject, kField, kElement, kValue };
  Kind kind = Kind::kNull;
  Component* component = nullptr;  ///< kComponent
  GameObject* object = nullptr;    ///< kObject, and the object of a kComponent
  Reflected* owner = nullptr;      ///< kField, kElement: the instance holding the field
  const FieldInfo* field = nullptr;
  int element = -1;      ///< kElement
  nlohmann::json value;  ///< kValue: a count, a length or an object property
};

/// A PATH into the running scene (see the simulator's contract): `Class`, `Class[i]` or
/// `count(Class)`, then `.member` and `[i]` steps through fields, references and the object
/// properties active, activeInHierarchy, name, position, localPosition, rotation, localScale,
/// opacity, color, text, value, sprite.
class ValuePath {
 public:
  /// Parses `text` and checks every name against the registry; throws PathError.
  static ValuePath Parse(std::string_view text, const ClassRegistry& classes);
  /// Every PATH of `lists`, each "PATH[,PATH...]" as `--watch` takes them, in order; empty
  /// items are skipped. Throws PathError for the first that does not parse.
  static std::vector<ValuePath> ParseLists(const std::vector<std::string>& lists,
                                           const ClassRegistry& classes);

  [[nodiscard]] const std::string& text() const { return text_; }
  /// Throws PathError when a bare class names no instance: checked once, as the run starts.
  void RequireInstance(Runtime& runtime) const;
  /// What the path names now: kNull when it prints null (an instance that is gone or not there
  /// yet); throws PathError when a bare class has more than one instance.
  [[nodiscard]] PathTarget Resolve(Runtime& runtime) const;
  /// The value now, printed as the simulator prints values.
  [[nodiscard]] nlohmann::json Evaluate(Runtime& runtime) const;
  /// The component the path names now (a component reference counts); nullptr when the path
  /// prints null; throws PathError when it names something else.
  [[nodiscard]] Component* ResolveComponent(Runtime& runtime) const;
  /// The scene object the path names now (a component's object counts); nullptr when the path
  /// prints null; throws PathError when it names something else.
  [[nodiscard]] GameObject* ResolveObject(Runtime& runtime) const;
  /// The class of the component the path names, when it names one; nullptr otherwise.
  [[nodiscard]] const ClassInfo* componentClass() const { return componentClass_; }

 private:
  struct Step {
    bool isIndex = false;
    std::string member;
    int index = 0;
  };

  friend class PathCursor;

  /// The index-th instance of the head class (nullptr when there is none) and how many
  /// there are.
  Component* Instance(Runtime& runtime, std::size_t index, std::size_t& count) const;
  /// The one instance a bare class names; throws PathError when there is none or several.
  Component* SingleInstance(Runtime& runtime) const;
  [[noreturn]] void FailSeveral(std::size_t count) const;
  /// What the steps name, starting from the instance `head` (none: null).
  [[nodiscard]] PathTarget ResolveFrom(Component* head) const;
  static nlohmann::json Print(const PathTarget& target);

  /// Walks the steps with no runtime and notes the component class the path ends on.
  void Check();
  [[noreturn]] void Fail(const std::string& reason) const;

  std::string text_;
  const ClassInfo* head_ = nullptr;
  bool count_ = false;
  std::optional<int> headIndex_;
  std::vector<Step> steps_;
  const ClassInfo* componentClass_ = nullptr;
};

/// A watched PATH, resolved once when the run starts: a bare class's single instance is found
/// then and kept, so that printing it each frame walks only its steps. Once that instance is
/// removed the PATH prints null.
class PathCursor {
 public:
  /// Throws PathError as ValuePath::Resolve does for a bare class with no single instance.
  PathCursor(const ValuePath& path, Runtime& runtime);

  [[nodiscard]] const ValuePath& path() const { return *path_; }
  /// The value now, printed as the simulator prints values.
  [[nodiscard]] nlohmann::json Value() const;

 private:
  const ValuePath* path_;
  Runtime* runtime_;
  ComponentRefBase head_;
};

}  // namespace wp::app
