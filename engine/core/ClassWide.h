#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"

namespace wp {

/// The class-wide accessor: `T::Instance(runtime)` returns the cached component while it still
/// exists, else the first active T in the scene (and caches it), else a new scene object named
/// after the class carrying a new T. The cache, `_instance`, lives in the runtime, one per
/// class, so separate runtimes never share it.
template <class T>
class ClassWide {
 public:
  [[nodiscard]] static Ref<T> Instance(Runtime& runtime) {
    Ref<T>& cached = _instance(runtime);
    if (cached.IsValid()) return cached;
    cached = runtime.FindComponent<T>();
    if (!cached.IsValid()) cached = runtime.CreateObjectWith<T>(T::StaticClass().name);
    return cached;
  }

 private:
  static Ref<T>& _instance(Runtime& runtime) { return runtime.ClassWideSlot<T>(); }
};

}  // namespace wp
