#include <fcntl.h>
#include <unistd.h>

#include <iostream>

#include "app/CommandLine.h"

namespace {

/// A standard stream closed at the start would be the number of the next file opened, the
/// store's or its lock's, and the run's lines would be written into it: each closed one gets a
/// device instead, /dev/full for output so that writing still fails as it should.
void FillClosedStandardStreams() {
  const char* const devices[] = {"/dev/null", "/dev/full", "/dev/full"};
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1) continue;
    const int opened = ::open(devices[fd], fd == 0 ? O_RDONLY : O_WRONLY);
    if (opened >= 0 && opened != fd) {
      ::dup2(opened, fd);
      ::close(opened);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  FillClosedStandardStreams();
  return wp::app::RunCommandLine(argc, argv, std::cin, std::cout, std::cerr);
}
