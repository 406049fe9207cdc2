// garvel_peak PROGRAM ARGUMENTS...: runs the program, waits for it, and prints the seconds it took and its peak
// resident set in bytes, on one line. It exits with 1 when the program failed. See Child.h for why it exists.
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "Child.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: garvel_peak PROGRAM ARGUMENTS...\n");
    return 2;
  }
  try {
    const bench::ChildRun run = bench::runChild(argv[1], std::vector<std::string>(argv + 2, argv + argc));
    std::printf("%.6f %zu\n", run.elapsed.count(), run.peakBytes);
  } catch (const std::runtime_error& error) {
    std::fprintf(stderr, "garvel_peak: %s\n", error.what());
    return 1;
  }
  return 0;
}
