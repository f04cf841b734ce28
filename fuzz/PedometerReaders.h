#pragma once

#include <string_view>

namespace wp::fuzz {

/// The bytes as the store's "StepHistory": read and written back by itself, then met by the
/// game as a launch on the next day does (the day closed into it, the week chart drawn from
/// it). The day closed is kept unless thirty later days are; every warning is short and free of
/// control characters.
void ReadStepHistory(std::string_view bytes);
/// The bytes as the step counter's settings file, counted with the walking detector whatever it
/// names: ten seconds of a recorded walk through the step counter, whose count must stay
/// between 0 and the readings given.
void ReadDetectorSettings(std::string_view bytes);

}  // namespace wp::fuzz
