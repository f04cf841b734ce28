/*
 * Keeps code listeners beside the scene's bindings and runs both on a press, bindings first, each
 * call going through the runtime.
 */
#include "engine/widgets/Button.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/Runtime.h"

namespace wp {

const ClassInfo& Button::StaticClass() {
  static const ClassInfo info = ClassBuilder<Button>("Button")
                                    .EngineClass()
                                    .Field("interactable", &Button::interactable)
                                    .Field("onClick", &Button::bindings)
                                    .Field("label", &Button::label)
                                    .Build();
  return info;
}

void Button::AddListener(const Component& owner, std::function<void()> listener) {
  // The owner is kept as a handle, so a press can tell whether it still exists.
  listeners_.push_back(Listener{owner.SelfRef<Component>(), std::move(listener)});
}

void Button::Press() {
  if (!interactable || !gameObject().activeInHierarchy()) return;
  Runtime& rt = runtime();
  // Copies: a listener may register more listeners or remove this button.
  const std::vector<ButtonBinding> bindings_now = bindings;
  const std::vector<Listener> listeners_now = listeners_;
  for (const ButtonBinding& binding : bindings_now) {
    if (Component* target = binding.target.TryGet()) {
      rt.Invoke(*target, *binding.operation, binding.arg);
    } else {
      // The target no longer resolves; GetBase runs inside the guard, so a fault it raises is
      // reported as this button's and the next binding still runs.
      rt.Guarded(*this, "click", [&] { (void)binding.target.GetBase(); });
    }
  }
  for (const Listener& listener : listeners_now) {
    // A listener whose owner is gone is skipped silently.
    if (Component* owner = listener.owner.TryGet())
      rt.Guarded(*owner, "click listener", listener.call);
  }
}

}  // namespace wp
