/*
 * Turns a button's JSON array into bindings that hold a component handle, an operation and a
 * checked argument. Read walks the entries and ReadOne resolves each in dependency order: object,
 * then class, then component on that object, then operation, then argument. A FieldError ends only
 * the entry it came from, and the string `where`, kept up to date on the way, tells Read which key
 * to report.
 */
#include "engine/core/ButtonBindingReader.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/FieldReadContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Quoted.h"

namespace wp {

namespace {

const nlohmann::json& Required(const nlohmann::json& data, const char* key) {
  const auto it = data.find(key);
  if (it == data.end()) throw FieldError(std::string("missing \"") + key + "\"");
  return *it;
}

ObjectRef ObjectArg(const nlohmann::json& value, const FieldReadContext& context) {
  if (value.is_null()) return {};
  if (!value.is_string()) throw FieldError("expected an object path or null");
  return context.Object(value.get<std::string>());
}

}  // namespace

std::vector<ButtonBinding> ButtonBindingReader::Read(const nlohmann::json& onClick) {
  if (!onClick.is_array()) throw FieldError("expected an array of bindings");
  std::vector<ButtonBinding> bindings;
  // A rejected entry leaves no gap, so later bindings move up: if entry 1 fails, bindings[1] comes
  // from onClick[2]. Reports still use the index in the JSON.
  for (std::size_t i = 0; i < onClick.size(); ++i) {
    std::string where;
    try {
      bindings.push_back(ReadOne(onClick[i], where));
    } catch (const FieldError& e) {
      // For an unknown class in the third entry, `where` holds "/component" and the part reported
      // is "/2/component".
      context_.ReportPart("/" + std::to_string(i) + where, e.what());
    }
  }
  return bindings;
}

ButtonBinding ButtonBindingReader::ReadOne(const nlohmann::json& data, std::string& where) {
  if (!data.is_object())
    throw FieldError("expected {\"target\", \"component\", \"call\", \"arg\"}");
  for (const auto& [key, value] : data.items()) {
    if (key != "target" && key != "component" && key != "call" && key != "arg") {
      throw FieldError("unknown key " + Quoted(key) + " in a binding");
    }
  }

  // All three keys are fetched while `where` is still empty, so a missing one is reported against
  // the whole binding, as "/2", not against a key that isn't there.
  const auto& targetData = Required(data, "target");
  const auto& componentData = Required(data, "component");
  const auto& callData = Required(data, "call");

  where = "/target";
  const std::string path = JsonString(targetData);
  const ObjectRef target = context_.Object(path);

  where = "/component";
  const std::string className = JsonString(componentData);
  const ClassInfo* cls = context_.Class(className);
  // The class lookup can also yield a settings class; that has no createComponent, so IsComponent
  // turns it away here.
  if (cls == nullptr || !cls->IsComponent()) {
    throw FieldError("unknown component class " + Quoted(className));
  }
  const Id component = target->FindComponentId(*cls);
  if (component.IsNull()) throw FieldError("object " + Quoted(path) + " has no " + className);

  where = "/call";
  const std::string call = JsonString(callData);
  const OperationInfo* operation = cls->FindOperation(call);
  if (operation == nullptr) {
    throw FieldError("unknown operation " + Quoted(call) + " on " + className);
  }

  const ComponentRefBase bound(target.scene(), component);
  const std::string named = className + "." + call;
  const auto arg = data.find("arg");
  if (arg == data.end()) {
    where.clear();
    // With no "arg" key to point at, `where` has been cleared and the error names the binding
    // itself. An operation without an argument gets an empty OpArg.
    if (operation->arg != ArgType::kNone) {
      throw FieldError(named + " takes " + std::string(ArgTypeName(operation->arg)) +
                       ": missing \"arg\"");
    }
    return {bound, operation, std::monostate{}};
  }
  where = "/arg";
  // Even an explicit null is refused here, since the key's presence alone counts.
  if (operation->arg == ArgType::kNone) throw FieldError(named + " takes no argument");
  try {
    return {bound, operation, ReadArg(*arg, operation->arg)};
  } catch (const FieldError& e) {
    // Thrown again to put the operation's name before the message; `where` stays "/arg".
    throw FieldError(named + ": " + e.what());
  }
}

OpArg ButtonBindingReader::ReadArg(const nlohmann::json& value, ArgType type) {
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
      // Null is a valid argument here and gives an empty reference, unlike the binding's target,
      // which must be a string.
      return ObjectArg(value, context_);
  }
  return std::monostate{};
}

}  // namespace wp
