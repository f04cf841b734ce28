/*
 * Points the standard error descriptor at a temporary file, then restores it and returns what
 * gathered there. A null held_ means nothing is being captured, so a second Release returns an
 * empty string.
 */
#include "engine/platform/sdl/StderrCapture.h"

#include <unistd.h>

namespace wp::sdl {

StderrCapture::StderrCapture() {
#ifndef __EMSCRIPTEN__
  std::fflush(stderr);
  held_ = std::tmpfile();
  if (held_ == nullptr) return;
  saved_ = ::dup(STDERR_FILENO);
  if (saved_ < 0 || ::dup2(::fileno(held_), STDERR_FILENO) < 0) {
    if (saved_ >= 0) ::close(saved_);
    saved_ = -1;
    std::fclose(held_);
    held_ = nullptr;
  }
#endif
}

StderrCapture::~StderrCapture() {
  const std::string left = Release();
  if (!left.empty()) std::fputs(left.c_str(), stderr);
}

std::string StderrCapture::Release() {
  std::string text;
  if (held_ == nullptr) return text;
  // Text still buffered in stderr must reach the temporary file before the descriptor is switched
  // back.
  std::fflush(stderr);
  ::dup2(saved_, STDERR_FILENO);
  ::close(saved_);
  std::rewind(held_);
  char piece[512];
  for (std::size_t got = 0; (got = std::fread(piece, 1, sizeof piece, held_)) > 0;) {
    text.append(piece, got);
  }
  std::fclose(held_);
  held_ = nullptr;
  saved_ = -1;
  return text;
}

}  // namespace wp::sdl
