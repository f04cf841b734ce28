/*
 * Hands the arguments and standard streams to RunCommandLine, whose result becomes the exit
 * status.
 */
#include <iostream>

#include "app/CommandLine.h"

int main(int argc, char** argv) {
  return wp::app::RunCommandLine(argc, argv, std::cin, std::cout, std::cerr);
}
