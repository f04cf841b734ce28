/*
 * Resolves a button's JSON bindings into component, operation and argument, so that nothing is
 * left to look up by name. ReadOne works in a fixed order because each step needs the one before:
 * the target path gives the object, the class name a component on it, the call name an operation
 * of that class, and the operation says how to read the argument. Faults travel as FieldError up
 * to Read, which reports them and goes on with the next binding.
 */
#include "engine/scene/ButtonBindingReader.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quoted.h"
#include "engine/scene/JsonLocation.h"
#include "engine/scene/JsonValues.h"
#include "engine/scene/ObjectPath.h"
#include "engine/scene/SceneDiagnostics.h"

namespace wp {

namespace {

const nlohmann::ordered_json& Required(const nlohmann::ordered_json& data, const char* key) {
  const auto it = data.find(key);
  if (it == data.end()) throw FieldError(std::string("missing \"") + key + "\"");
  return *it;
}

}  // namespace

std::vector<ButtonBinding> ButtonBindingReader::Read(const nlohmann::ordered_json& onClick,
                                                     const std::string& at) {
  std::vector<ButtonBinding> bindings;
  if (!onClick.is_array()) {
    report_.Error(at, "expected an array of bindings");
    return bindings;
  }
  for (std::size_t i = 0; i < onClick.size(); ++i) {
    const std::string bindingAt = JsonChild(at, i);
    // ReadOne moves this forward through a reference as it works, so after a throw the handler
    // still knows which part was being read.
    std::string where = bindingAt;
    try {
      // A throw comes before the push, so a faulty binding is left out and the result can be
      // shorter than the array.
      bindings.push_back(ReadOne(onClick[i], bindingAt, where));
    } catch (const FieldError& e) {
      report_.Error(where, e.what());
    }
  }
  return bindings;
}

ButtonBinding ButtonBindingReader::ReadOne(const nlohmann::ordered_json& data,
                                           const std::string& at, std::string& where) {
  if (!data.is_object())
    throw FieldError("expected {\"target\", \"component\", \"call\", \"arg\"}");
  for (const auto& [key, value] : data.items()) {
    if (key != "target" && key != "component" && key != "call" && key != "arg") {
      throw FieldError("unknown key " + Quoted(key) + " in a binding");
    }
  }

  // All three keys are looked up before `where` moves, so a missing one is reported at the binding
  // itself and not at a child that does not exist.
  const auto& targetData = Required(data, "target");
  const auto& componentData = Required(data, "component");
  const auto& callData = Required(data, "call");

  where = JsonChild(at, "target");
  const std::string path = JsonString(targetData);
  const ObjectRef target = FindObjectPath(path, context_);

  where = JsonChild(at, "component");
  const std::string className = JsonString(componentData);
  const ClassInfo* cls = classes_.Find(className);
  if (cls == nullptr || !cls->IsComponent()) {
    throw FieldError("unknown component class " + Quoted(className));
  }
  const Id component = target->FindComponentId(*cls);
  if (component.IsNull()) throw FieldError("object " + Quoted(path) + " has no " + className);

  where = JsonChild(at, "call");
  const std::string call = JsonString(callData);
  const OperationInfo* operation = cls->FindOperation(call);
  if (operation == nullptr) {
    throw FieldError("unknown operation " + Quoted(call) + " on " + className);
  }

  const std::string named = className + "." + call;
  const auto arg = data.find("arg");
  // A missing "arg" has no location of its own, so the fault goes back to the whole binding.
  if (arg == data.end()) {
    where = at;
    if (operation->arg != ArgType::kNone) {
      throw FieldError(named + " takes " + std::string(ArgTypeName(operation->arg)) +
                       ": missing \"arg\"");
    }
    return {ComponentRefBase(context_.scene, component), operation, std::monostate{}};
  }
  where = JsonChild(at, "arg");
  // The key's presence alone counts here: even "arg": null is refused for an operation without an
  // argument.
  if (operation->arg == ArgType::kNone) throw FieldError(named + " takes no argument");
  try {
    return {ComponentRefBase(context_.scene, component), operation, ReadArg(*arg, operation->arg)};
  } catch (const FieldError& e) {
    // Thrown again with "Class.call: " in front; `where` already points at the argument.
    throw FieldError(named + ": " + e.what());
  }
}

OpArg ButtonBindingReader::ReadArg(const nlohmann::ordered_json& value, ArgType type) {
  switch (type) {
    case ArgType::kNone:
      return std::monostate{};
    case ArgType::kInt:
      return JsonInt(value);
    case ArgType::kFloat:
      return JsonFloat(value);
    case ArgType::kString:
      return JsonString(value);
    case ArgType::kObject:
      return JsonObjectPath(value, context_);
  }
  // Reached only by a value outside the enumerators, since each case above returns.
  return std::monostate{};
}

}  // namespace wp
