/*
 * Runs programs with posix_spawn and takes their time and peak memory from the wait. measureChild
 * builds on runChild: it makes the program the first argument of the trampoline, catches the
 * trampoline's output in a temporary file and reads the two figures from there. What runChild
 * measured of the trampoline itself is dropped.
 */
#include "Child.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace bench {
namespace {

/// ru_maxrss counts kibibytes on Linux.
constexpr std::size_t kRusageUnit = 1024;

}  // namespace

ChildRun runChild(const std::string& program, const std::vector<std::string>& arguments, int output) {
  std::vector<std::string> words{program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  // These pointers lead into the strings of words, which must stay unchanged until the spawn.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (output >= 0) {
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  }
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn returns its error number instead of setting errno.
  if (spawned != 0) throw std::runtime_error(program + ": cannot start: " + std::strerror(spawned));

  int status = 0;
  rusage usage{};
  // A signal can interrupt the wait while the child still runs, so EINTR only means waiting again.
  while (wait4(child, &status, 0, &usage) < 0) {
    if (errno != EINTR) throw std::runtime_error(program + ": lost the child: " + std::strerror(errno));
  }
  ChildRun run;
  run.elapsed = std::chrono::steady_clock::now() - start;
  // The message carries the raw wait status, not the exit code: on Linux an exit with 1 reads as
  // 256.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error(program + ": failed with status " + std::to_string(status));
  }
  run.peakBytes = static_cast<std::size_t>(usage.ru_maxrss) * kRusageUnit;
  return run;
}

ChildRun measureChild(const std::string& trampoline, const std::string& program,
                      const std::vector<std::string>& arguments) {
  std::FILE* report = std::tmpfile();
  if (report == nullptr) throw std::runtime_error("cannot make a file for the child's report");
  std::vector<std::string> words{program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  try {
    runChild(trampoline, words, fileno(report));
  } catch (...) {
    std::fclose(report);
    throw;
  }
  double seconds = 0;
  unsigned long long bytes = 0;
  // The child wrote through a duplicate of this descriptor, which shares its file position, so the
  // file must be rewound before reading.
  const bool read = std::fseek(report, 0, SEEK_SET) == 0 && std::fscanf(report, "%lf %llu", &seconds, &bytes) == 2;
  std::fclose(report);
  if (!read) throw std::runtime_error(trampoline + ": no report");
  return {std::chrono::duration<double>(seconds), static_cast<std::size_t>(bytes)};
}

}  // namespace bench
