/*
 * Compares two readings of emscripten's millisecond clock: after exactly 60000 ms hidden the
 * answer is still false.
 */
#include "engine/platform/web/HiddenPageWatch.h"

#include <emscripten.h>

namespace wp {

void HiddenPageWatch::Hidden(bool counting) {
  hiddenAt_ = emscripten_get_now();
  countingWhenHidden_ = counting;
}

bool HiddenPageWatch::ShownAfterAMissedWalk() const {
  return countingWhenHidden_ && emscripten_get_now() - hiddenAt_ > kMissedWalkMs;
}

}  // namespace wp
