#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldKind.h"
#include "engine/core/OpArg.h"
#include "engine/core/Ref.h"

namespace wp {

class Reflected;
class Component;
class SettingsObject;
/// How a drawn widget is drawn: engine/widgets/WidgetLook.h; the runtime only carries it.
struct WidgetLook;

/// One field of a reflected class, in declaration order.
struct FieldInfo {
  std::string name;
  FieldType type = FieldType::kInt;
  std::string group;                         ///< the label it is grouped under; empty for none
  const struct ClassInfo* target = nullptr;  ///< the class of a component or settings reference
  bool isPrivate = false;                    ///< private, but carried in the scene data
  std::string heading;      ///< settings objects: the heading shown above the field
  std::string description;  ///< settings objects: what the field means
  /// The address of the field in an instance; its type is the one FieldType names.
  std::function<void*(Reflected&)> address;

  /// What every reader, printer and tool knows about this field's type.
  [[nodiscard]] const FieldKind& kind() const { return KindOf(type); }

  template <class M>
  [[nodiscard]] M& Get(Reflected& instance) const {
    return *static_cast<M*>(address(instance));
  }
};

/// One public operation of a component.
struct OperationInfo {
  std::string name;
  ArgType arg = ArgType::kNone;
  std::function<void(Component&, const OpArg&)> invoke;
};

/// The reflected declaration of a component or settings class.
struct ClassInfo {
  std::string name;
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;
  /// One of the engine's own classes (widgets and the like), not the game's.
  bool engine = false;
  /// Components: the class has a frame step of its own (it overrides Component::Update). The
  /// frame loop calls only those: most components never take a frame step.
  bool frameStep = false;
  /// Drawn widgets: how the platform's drawing shows them and which fields hold pictures; null
  /// for a class that is not drawn.
  const WidgetLook* look = nullptr;
  /// Components: a new instance holding the creation defaults, and a copy of one.
  std::function<std::unique_ptr<Component>()> createComponent;
  std::function<std::unique_ptr<Component>(const Component&)> cloneComponent;
  /// Settings objects: a new instance holding the creation defaults.
  std::function<std::shared_ptr<SettingsObject>()> createSettings;

  [[nodiscard]] const FieldInfo* FindField(std::string_view field) const;
  [[nodiscard]] const OperationInfo* FindOperation(std::string_view operation) const;
  [[nodiscard]] bool IsComponent() const { return static_cast<bool>(createComponent); }
};

}  // namespace wp
