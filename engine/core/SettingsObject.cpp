/*
 * Gives the typed dereference operators a target to cast, throwing when none is set.
 */
#include "engine/core/SettingsObject.h"

#include "engine/core/Errors.h"

namespace wp {

SettingsObject& SettingsRefBase::GetBase() const {
  if (target_ == nullptr) throw MissingReferenceError("reference to a settings object is not set");
  return *target_;
}

}  // namespace wp
