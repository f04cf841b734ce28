#pragma once

namespace wp {

struct ClassInfo;

/// Anything with a reflected declaration: components and settings objects.
class Reflected {
 public:
  Reflected() = default;
  Reflected(const Reflected&) = default;
  Reflected& operator=(const Reflected&) = default;
  virtual ~Reflected() = default;

  [[nodiscard]] virtual const ClassInfo& Class() const = 0;
};

}  // namespace wp

/// Declares the reflected class description of a component or settings object.
/// The .cpp defines `const ClassInfo& T::StaticClass()` with a ClassBuilder.
#define WP_REFLECTED_CLASS()                                    \
 public:                                                        \
  static const ::wp::ClassInfo& StaticClass();                  \
  [[nodiscard]] const ::wp::ClassInfo& Class() const override { \
    return StaticClass();                                       \
  }
