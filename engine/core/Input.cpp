/*
 * Reads touches through At, so a bad index throws.
 */
#include "engine/core/Input.h"

#include "engine/core/List.h"

namespace wp {

const Touch& Input::GetTouch(int i) const {
  return At(touches_, i);
}

}  // namespace wp
