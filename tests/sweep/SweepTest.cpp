// The sweep: every sample and every document the tests keep, drawn on both roads in each of the sixteen orientations
// of a page (each mirror setting with each turn), at the document's own run length and in runs of one, and held to what
// the flags mean (see Checks.h); and drawn in a window, held to the PNG. Known faults pass as named in exceptions.txt;
// a fault not named there fails, and so does an exception that no longer fails, so that a mend removes it.
//
// CTest runs a fixed sample, on the orientations of kSampledOrientations; scripts/sweep runs it all. The environment
// chooses:
//   GARVEL_SWEEP=all            every document at both run lengths, on every orientation and in a window, rather than
//                               the sample
//   GARVEL_SWEEP_FILTER=PATTERN only the documents whose names match one of these shell patterns, comma-separated
//   GARVEL_SWEEP_JOBS=N         documents drawn at once (4 unless given: the machine may be shared)
//   GARVEL_SWEEP_OUTPUT=FOLDER  keep the pictures and write report.txt there, rather than removing them
#include <fnmatch.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <set>
#include <span>
#include <sstream>
#include <thread>
#include <vector>

#include "Checks.h"
#include "Exceptions.h"
#include "InklessFonts.h"
#include "Variants.h"

namespace {

namespace fs = std::filesystem;
using namespace sweep;

/// Where the documents are, from the top of the repository: the samples, and what the tests keep on disk.
const char* const kDocumentFolders[] = {"samples", "tests"};
const char* const kExceptionList = "tests/sweep/exceptions.txt";
constexpr int kDefaultJobs = 4;

/// The sample that CTest runs, to stay within a minute: every document at its own run length, and these in runs of
/// one as well, one of each kind of page (drawings, text, charts flat and 3D, diagrams, embedded documents).
const char* const kRunsOfOneSample[] = {"shapes-basic",    "text",    "column-chart",     "chart-3d-pie",
                                        "diagram-process", "symbols", "embedded-drawing", "cells"};
/// And these in a window too, in runs of one as well where they are above: those kinds again, and what a window alone
/// may show wrong, a pointer that leaves the page and the hotspots that the window draws.
const char* const kWindowSample[] = {"shapes-basic",
                                     "text",
                                     "column-chart",
                                     "chart-3d-pie",
                                     "diagram-process",
                                     "embedded-drawing",
                                     "cells",
                                     "shapes-callouts-flowcharts",
                                     "links"};

bool sampled(const std::string& name, std::span<const char* const> sample) {
  return std::find(sample.begin(), sample.end(), name) != sample.end();
}

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

bool matchesFilter(const std::string& name, const std::string& filter) {
  if (filter.empty()) return true;
  std::istringstream patterns(filter);
  for (std::string pattern; std::getline(patterns, pattern, ',');) {
    if (fnmatch(pattern.c_str(), name.c_str(), 0) == 0) return true;
  }
  return false;
}

std::vector<fs::path> documents(const std::string& filter) {
  std::vector<fs::path> found;
  for (const char* folder : kDocumentFolders) {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      if (entry.path().extension() == ".json" && matchesFilter(entry.path().stem().string(), filter)) {
        found.push_back(entry.path());
      }
    }
  }
  std::sort(found.begin(), found.end());
  return found;
}

struct Unit {
  fs::path document;
  std::optional<int> runLength;
  bool window = false;
};

std::vector<Unit> units(bool everything, const std::string& filter) {
  std::vector<Unit> result;
  for (const fs::path& document : documents(filter)) {
    const std::string name = document.stem().string();
    const bool window = everything || sampled(name, kWindowSample);
    result.push_back({document, std::nullopt, window});
    if (everything || sampled(name, kRunsOfOneSample)) result.push_back({document, kRunsOfOne, window});
  }
  return result;
}

/// Runs every unit on `jobs` threads, each drawing through child processes of the command.
std::vector<Sweep> sweepAll(const std::vector<Unit>& all, std::span<const int> orientations, int jobs,
                            const fs::path& output) {
  const fs::path inklessFonts = writeInklessFonts(output / "inkless-fonts");
  std::vector<Sweep> results(all.size());
  std::atomic<std::size_t> next = 0;
  std::vector<std::thread> workers;
  for (int i = 0; i < jobs; ++i) {
    workers.emplace_back([&] {
      for (std::size_t at = next++; at < all.size(); at = next++) {
        const Unit& unit = all[at];
        const fs::path work = output / unit.document.stem() / (unit.runLength ? "runs-1" : "runs-default");
        results[at] = sweepDocument(unit.document, unit.runLength, orientations, work, unit.window, inklessFonts);
      }
    });
  }
  for (std::thread& worker : workers) worker.join();
  return results;
}

std::string percent(double share) {
  std::ostringstream text;
  text << std::fixed << std::setprecision(2) << share * 100 << "%";
  return text.str();
}

TEST(Sweep, EveryPageOnEveryFlagAndRoad) {
  const bool everything = environment("GARVEL_SWEEP") == "all";
  const std::string filter = environment("GARVEL_SWEEP_FILTER");
  const int jobs =
      environment("GARVEL_SWEEP_JOBS").empty() ? kDefaultJobs : std::stoi(environment("GARVEL_SWEEP_JOBS"));
  const bool keep = !environment("GARVEL_SWEEP_OUTPUT").empty();
  const fs::path output = keep ? fs::absolute(environment("GARVEL_SWEEP_OUTPUT"))
                               : fs::temp_directory_path() / ("garvel-sweep-" + std::to_string(::getpid()));
  std::vector<Exception> exceptions = readExceptions(kExceptionList);
  const std::vector<Unit> all = units(everything, filter);
  ASSERT_FALSE(all.empty()) << "no document matches " << filter;

  const auto start = std::chrono::steady_clock::now();
  const std::span<const int> orientations =
      everything ? std::span<const int>(kOrientations) : std::span<const int>(kSampledOrientations);
  const std::vector<Sweep> results = sweepAll(all, orientations, std::max(1, jobs), output);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  // Each document and flag of an exception that applies to a case this run held, and whether any of them failed.
  using Part = std::pair<std::size_t, std::pair<std::size_t, std::size_t>>;
  std::set<Part> applied;
  std::set<Part> used;
  std::ostringstream report;
  int held = 0;
  int failed = 0;
  int excused = 0;
  for (const Sweep& result : results) {
    for (const Outcome& outcome : result.outcomes) {
      ++held;
      std::optional<Part> excuse;
      for (std::size_t i = 0; i < exceptions.size(); ++i) {
        const auto part = exceptions[i].match(outcome.key);
        if (!part) continue;
        applied.insert({i, *part});
        if (!outcome.passed && !excuse) {
          excuse = Part{i, *part};
          used.insert(*excuse);
        }
      }
      if (outcome.passed) continue;
      const std::string line = outcome.key.describe() + " | " + percent(outcome.share) + " | " + outcome.detail;
      if (excuse) {
        ++excused;
        report << "known   " << line << "\n        " << exceptions[excuse->first].describe(excuse->second) << "\n";
      } else {
        ++failed;
        report << "FAILED  " << line << "\n";
        ADD_FAILURE() << "new failure: " << line;
      }
    }
  }
  int stale = 0;
  for (const Part& part : applied) {
    if (used.contains(part)) continue;
    ++stale;
    const std::string line = exceptions[part.first].describe(part.second);
    report << "STALE   " << line << "\n";
    ADD_FAILURE() << "stale exception, this no longer fails: " << line;
  }

  std::ostringstream summary;
  summary << all.size() << " document runs, " << held << " checks: " << held - failed - excused << " passed, "
          << excused << " known, " << failed << " failed, " << stale << " stale exceptions; " << std::fixed
          << std::setprecision(1) << seconds << " s on " << jobs << " workers\n";
  std::cout << summary.str();
  if (keep) {
    std::ofstream(output / "report.txt") << summary.str() << report.str();
    std::cout << "report: " << (output / "report.txt").string() << "\n";
  } else {
    if (failed + stale > 0) std::cout << report.str();
    fs::remove_all(output);
  }
}

}  // namespace
