// A program run to its end as a child process, for the benchmarks of whole commands: how long it took and the most
// memory it held at once.
//
// Linux counts into a child's peak the memory of the process it was forked from, up to its exec. So the benchmark,
// which holds large documents, does not start the command itself: it starts garvel_peak, a small program that starts
// the command, waits for it and reports its time and peak. The peak then includes only garvel_peak's few pages.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace bench {

struct ChildRun {
  std::chrono::duration<double> elapsed{};
  /// The peak resident set of the child, in bytes.
  std::size_t peakBytes = 0;
};

/// Runs `program` with `arguments` and waits for it; its standard output goes to `output` (a file descriptor, or -1
/// to discard it), its standard error is discarded. Throws std::runtime_error when it cannot start or does not exit
/// with status 0.
ChildRun runChild(const std::string& program, const std::vector<std::string>& arguments, int output = -1);

/// Runs the program through garvel_peak, which is `trampoline`, and answers what that reported.
ChildRun measureChild(const std::string& trampoline, const std::string& program,
                      const std::vector<std::string>& arguments);

}  // namespace bench
