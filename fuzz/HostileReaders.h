#pragma once

#include <string_view>
#include <vector>

namespace wp::fuzz {

/// One reader of outside input, driven with arbitrary bytes the way the game meets them (a
/// file it is pointed at, a script on standard input, an option's value). Refusing the bytes
/// with the reader's own error is the expected outcome; a crash, a hang, a sanitizer report or
/// any other exception escaping is a fault.
struct HostileReader {
  const char* name;  ///< also the fuzz target's and the regression folder's name
  void (*read)(std::string_view bytes);
};

/// Every reader: scene, settings, store, trace, script, set, svg, png, history, detector,
/// render.
[[nodiscard]] const std::vector<HostileReader>& HostileReaders();

/// The reader called `name`; aborts when there is none (a build mistake).
[[nodiscard]] const HostileReader& FindHostileReader(std::string_view name);

}  // namespace wp::fuzz
