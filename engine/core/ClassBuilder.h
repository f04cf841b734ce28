#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SettingsObject.h"
#include "engine/core/TemplateRef.h"

namespace wp {

/// Builds the one declaration of a class: its fields in declaration order, with their group
/// labels, and its public operations.
///
///   const ClassInfo& GameLogic::StaticClass() {
///     static const ClassInfo info = ClassBuilder<GameLogic>("GameLogic")
///         .Field("gameState", &GameLogic::gameState)
///         .Group("Game Scoring")
///         .Field("Steps", &GameLogic::Steps)
///         .Operation("orangeFill", &GameLogic::orangeFill)
///         .Build();
///     return info;
///   }
template <class T>
class ClassBuilder {
 public:
  explicit ClassBuilder(std::string name) {
    info_.name = std::move(name);
    if constexpr (std::is_base_of_v<Component, T>) {
      info_.createComponent = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
      info_.cloneComponent = [](const Component& original) {
        return std::unique_ptr<Component>(std::make_unique<T>(static_cast<const T&>(original)));
      };
      // &T::Update names Component's own unless T or a class between overrides it.
      info_.frameStep = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
    } else {
      info_.createSettings = [] { return std::shared_ptr<SettingsObject>(std::make_shared<T>()); };
    }
  }

  /// Marks one of the engine's own classes.
  ClassBuilder& EngineClass() {
    info_.engine = true;
    return *this;
  }

  /// Marks a drawn widget: `look` (which outlives the class) says how it is drawn.
  ClassBuilder& Drawn(const WidgetLook& look) {
    info_.look = &look;
    return *this;
  }

  /// Fields declared after this carry `label` until the next Group.
  ClassBuilder& Group(std::string label) {
    group_ = std::move(label);
    return *this;
  }

  template <class M>
  ClassBuilder& Field(std::string name, M T::*member) {
    using Traits = detail::FieldTraits<M>;
    FieldInfo field;
    field.name = std::move(name);
    field.type = Traits::kType;
    field.group = group_;
    field.target = Traits::Target();
    field.address = [member](Reflected& instance) -> void* {
      using Stored = typename Traits::Stored;
      return static_cast<Stored*>(&(static_cast<T&>(instance).*member));
    };
    info_.fields.push_back(std::move(field));
    return *this;
  }

  /// A private field that the scene data still carries.
  template <class M>
  ClassBuilder& PrivateField(std::string name, M T::*member) {
    Field(std::move(name), member);
    info_.fields.back().isPrivate = true;
    return *this;
  }

  /// Settings objects: the heading and description shown with the last declared field.
  ClassBuilder& Describe(std::string heading, std::string description) {
    info_.fields.back().heading = std::move(heading);
    info_.fields.back().description = std::move(description);
    return *this;
  }

  ClassBuilder& Operation(std::string name, void (T::*fn)()) {
    return Add(std::move(name), ArgType::kNone,
               [fn](Component& c, const OpArg&) { (static_cast<T&>(c).*fn)(); });
  }
  ClassBuilder& Operation(std::string name, void (T::*fn)(int)) {
    return Add(std::move(name), ArgType::kInt,
               [fn](Component& c, const OpArg& a) { (static_cast<T&>(c).*fn)(std::get<int>(a)); });
  }
  ClassBuilder& Operation(std::string name, void (T::*fn)(float)) {
    return Add(std::move(name), ArgType::kFloat, [fn](Component& c, const OpArg& a) {
      (static_cast<T&>(c).*fn)(std::get<float>(a));
    });
  }
  ClassBuilder& Operation(std::string name, void (T::*fn)(const std::string&)) {
    return Add(std::move(name), ArgType::kString, [fn](Component& c, const OpArg& a) {
      (static_cast<T&>(c).*fn)(std::get<std::string>(a));
    });
  }
  ClassBuilder& Operation(std::string name, void (T::*fn)(ObjectRef)) {
    return Add(std::move(name), ArgType::kObject, [fn](Component& c, const OpArg& a) {
      (static_cast<T&>(c).*fn)(std::get<ObjectRef>(a));
    });
  }

  [[nodiscard]] ClassInfo Build() { return std::move(info_); }

 private:
  ClassBuilder& Add(std::string name, ArgType arg,
                    std::function<void(Component&, const OpArg&)> invoke) {
    info_.operations.push_back(OperationInfo{std::move(name), arg, std::move(invoke)});
    return *this;
  }

  ClassInfo info_;
  std::string group_;
};

}  // namespace wp
