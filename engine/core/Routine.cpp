/*
 * Drives a coroutine and owns its frame: a move empties the source, so that a frame is destroyed
 * once.
 */
#include "engine/core/Routine.h"

#include "engine/core/Errors.h"

namespace wp {

void FrameRoutine::Reset() {
  throw NotSupportedError("a frame routine cannot be reset");
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

bool Routine::MoveNext() {
  if (finished()) return false;
  handle_.resume();
  // After a fault the body has ended, so a later MoveNext returns false.
  if (auto fault = std::exchange(handle_.promise().fault, nullptr)) std::rethrow_exception(fault);
  return !handle_.done();
}

}  // namespace wp
