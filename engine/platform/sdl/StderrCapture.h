#pragma once

#include <cstdio>
#include <string>

namespace wp::sdl {

/// Standard error held back while a C library runs that reports on it by itself (libpng prints
/// "libpng error: …" before SDL_image sees the fault), so that the game's one message for a
/// file stays the only line and can say what the library said.
class StderrCapture {
 public:
  StderrCapture();
  StderrCapture(const StderrCapture&) = delete;
  StderrCapture& operator=(const StderrCapture&) = delete;
  ~StderrCapture();

  /// Gives standard error back; returns what was written to it meanwhile.
  std::string Release();

 private:
  int saved_ = -1;
  std::FILE* held_ = nullptr;
};

}  // namespace wp::sdl
