#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/ButtonBinding.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"

namespace wp {

/// A pressable UI control. A press runs the scene's bindings, then the listeners that code
/// registered, each in order and each on its own (one that fails does not stop the next).
/// A button whose object is not live does nothing.
class Button final : public Component {
  WP_REFLECTED_CLASS()
 public:
  Button() = default;
  Button(const Button& other)
      : Component(other),
        interactable(other.interactable),
        label(other.label),
        bindings(other.bindings) {}

  bool interactable = true;
  /// What a screen reader calls a button that shows no caption (an icon); empty: its caption.
  std::string label;
  /// The scene's bindings, its "onClick".
  std::vector<ButtonBinding> bindings;
  /// A touch that began on the button is still down on it: drawn pressed. The input side sets
  /// and clears it; it is no field of the scene's.
  bool held = false;

  /// Registers `listener`; a fault in it is reported as `owner`'s.
  void AddListener(const Component& owner, std::function<void()> listener);
  void Press();

 private:
  struct Listener {
    ComponentRefBase owner;
    std::function<void()> call;
  };
  std::vector<Listener> listeners_;
};

}  // namespace wp
