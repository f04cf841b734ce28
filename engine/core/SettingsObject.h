#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Reflected.h"

namespace wp {

/// A data item kept outside the scene, loaded once from its own file and shared by
/// reference: every holder sees a change made at run time. Nothing writes it back.
class SettingsObject : public Reflected {
 public:
  /// A value its type allows but its meaning does not: the field and why.
  struct Fault {
    std::string field;
    std::string fault;
  };

  /// The values out of their meaning; reading a settings file refuses it with each one.
  [[nodiscard]] virtual std::vector<Fault> Faults() const { return {}; }

  std::string name;  ///< the asset's name, e.g. "StepCounterConfig"
};

/// The untyped part of a settings reference; reflection sets every SettingsRef<T> through it.
class SettingsRefBase {
 public:
  SettingsRefBase() = default;
  explicit SettingsRefBase(std::shared_ptr<SettingsObject> target) : target_(std::move(target)) {}

  [[nodiscard]] bool IsSet() const { return target_ != nullptr; }
  [[nodiscard]] const std::shared_ptr<SettingsObject>& shared() const { return target_; }
  void Reset(std::shared_ptr<SettingsObject> target = nullptr) { target_ = std::move(target); }

 protected:
  /// The target; throws MissingReferenceError when not set.
  [[nodiscard]] SettingsObject& GetBase() const;

 private:
  std::shared_ptr<SettingsObject> target_;
};

/// A reference to a shared settings object of class T.
template <class T>
class SettingsRef : public SettingsRefBase {
 public:
  using SettingsRefBase::SettingsRefBase;
  T& operator*() const { return static_cast<T&>(GetBase()); }
  T* operator->() const { return &**this; }
};

}  // namespace wp
