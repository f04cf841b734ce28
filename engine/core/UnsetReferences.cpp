/*
 * Collects the names of unusable handles by letting each reflected field's kind inspect its own
 * field, then formats both lists as a suffix for a log line.
 */
#include "engine/core/UnsetReferences.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Reflected.h"

namespace wp {

namespace {

std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

}  // namespace

UnsetReferences UnsetReferences::Of(const Reflected& instance) {
  UnsetReferences found;
  // The field accessors want a mutable instance; nothing here writes to it.
  auto& owner = const_cast<Reflected&>(instance);
  for (const FieldInfo& field : instance.Class().fields) field.kind().unset(field, owner, found);
  return found;
}

std::string UnsetReferences::Note() const {
  std::string parts;
  if (!empty.empty()) parts = "empty: " + Joined(empty);
  // The separator depends on what came before: dead names alone give "dead: hub", without a
  // leading semicolon.
  if (!dead.empty()) parts += (parts.empty() ? "dead: " : "; dead: ") + Joined(dead);
  return parts.empty() ? "" : " (" + parts + ")";
}

}  // namespace wp
