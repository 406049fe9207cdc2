// The engine's benchmarks. Each goal compares two measurements of this one run: the engine against the same work
// done straight on the host's libraries, ten times the data against the data, or a whole command against a bare
// program. After the runs the program prints each ratio beside its goal.
//
// The engine is loaded as libgarvel.so beside the program, as the command loads it. Ten times the data is drawn on
// both roads: the display engine's rectangle messages to pixels and the export pipeline to SVG. The command and the
// bare program that it is compared with run as child processes, started through garvel_peak (Child.h), so that
// their time and peak memory are their own.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <vector>

#include "Baselines.h"
#include "Child.h"
#include "Documents.h"
#include "KeptChart.h"
#include "host/document/DocumentLoader.h"
#include "host/export/Engine.h"
#include "host/export/ExportPipeline.h"
#include "host/screen/DriverRender.h"

namespace {

namespace fs = std::filesystem;

/// The width in pixels of every picture drawn in-process: the page's size at 96 dpi for the polygon page.
constexpr int kPictureWidth = 960;
constexpr int kPolygonCount = 50000;
constexpr double kMiB = 1024.0 * 1024.0;
constexpr int kBigLineChart = 100000;

host::Engine& engine() {
  static host::Engine loaded;
  return loaded;
}

/// Where the command, the bare program and the benchmark's own files are.
struct Places {
  fs::path programs;
  fs::path samples;
  fs::path scratch;
};
Places& places() {
  static Places where;
  return where;
}

const std::vector<bench::Polygon>& polygonShapes() {
  static const std::vector<bench::Polygon> shapes = bench::polygons(kPolygonCount);
  return shapes;
}

/// Engine warnings are expected of documents this large (too many ticks on an axis) and are not measured.
class Discard : public std::streambuf {
protected:
  int overflow(int c) override { return c; }
};

void drawToPixels(benchmark::State& state, const std::string& json) {
  const auto document = host::loadDocument(json);
  for (auto _ : state) {
    const auto image = host::drawPage(engine().displayEntry(), *document, 0, kPictureWidth);
    benchmark::DoNotOptimize(image.get());
  }
}

void drawToSvg(benchmark::State& state, const std::string& json) {
  const auto document = host::loadDocument(json);
  Discard discard;
  std::ostream warnings(&discard);
  for (auto _ : state) benchmark::DoNotOptimize(host::exportSvg(engine(), *document, {}, warnings));
}

// ---- 50,000 polygons to pixels, and the same page to SVG ----

void polygonsToPixelsEngine(benchmark::State& state) { drawToPixels(state, bench::polygonPage(polygonShapes())); }

void polygonsToPixelsCairo(benchmark::State& state) {
  for (auto _ : state) {
    const bench::Surface surface = bench::drawPolygonsWithCairo(polygonShapes(), kPictureWidth);
    benchmark::DoNotOptimize(surface.get());
  }
}

void polygonsToSvgEngine(benchmark::State& state) { drawToSvg(state, bench::polygonPage(polygonShapes())); }

void polygonsToSvgDirect(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(bench::writePolygonsToSvg(polygonShapes()));
}

// ---- ten times the data ----

/// A document of `size` things, drawn again with ten times as many, on both roads; the larger may take at most
/// `goal` times as long.
struct Growth {
  const char* name;
  std::string (*document)(int);
  int size;
  double goal;
};

const std::vector<Growth> kGrowths = {
    {"records", bench::recordPage, 10000, 12},         {"preset_shapes", bench::presetShapePage, 10000, 12},
    {"line_points", bench::lineChart, 10000, 12},      {"scatter_points", bench::scatterChart, 10000, 12},
    {"columns", bench::columnChart, 1000, 12},         {"bars_3d", bench::barChart3d, 100, 20},
    {"contour_cells", bench::contourChart, 400, 20},   {"diagram_nodes", bench::processDiagram, 10, 20},
    {"frame_characters", bench::textFrame, 10000, 12},
};

/// The two roads: the display engine's rectangle messages to pixels, and the export pipeline to SVG.
struct Road {
  const char* name;
  void (*draw)(benchmark::State&, const std::string&);
};
const std::vector<Road> kRoads = {{"pixels", drawToPixels}, {"svg", drawToSvg}};

std::string growthName(const Road& road, const Growth& growth, int size) {
  return std::string(road.name) + "/" + growth.name + "/" + std::to_string(size);
}

// ---- a picture's warnings ----

/// The road's large documents, drawn as the command draws a PNG, at their own size, alone and with the warnings that
/// the command prints of their page.
struct Large {
  const char* name;
  std::string (*document)(int);
  int size;
};
const std::vector<Large> kLarge = {
    {"records", bench::recordPage, 100000},
    {"frame_characters", bench::textFrame, 100000},
    {"line_points", bench::lineChart, 100000},
};

std::string pictureName(const Large& large) {
  return std::string("picture_warnings/") + large.name + "/" + std::to_string(large.size);
}

/// Draws the page, and hears its warnings as a host does when `warned`; answers the time it took.
std::chrono::duration<double> timedPicture(const host::Document& document, bool warned, std::ostream& warnings) {
  const auto start = std::chrono::steady_clock::now();
  {
    std::optional<host::PictureWarnings> hearing;
    if (warned) hearing.emplace(engine(), document, 0, warnings);
    const auto image = host::drawPage(engine().displayEntry(), document, 0, std::nullopt);
    benchmark::DoNotOptimize(image.get());
  }
  return std::chrono::steady_clock::now() - start;
}

/// Turns of each: enough that a shared machine's changing load evens out between the two.
constexpr int kPictureTurns = 8;

/// Draws the picture alone and with its warnings in turns, each first every other time, so that both meet the same
/// load of a shared machine: the counter is the time with the warnings over the time without.
void drawPicture(benchmark::State& state, const std::string& json) {
  const auto document = host::loadDocument(json);
  Discard discard;
  std::ostream warnings(&discard);
  std::chrono::duration<double> alone{};
  std::chrono::duration<double> warned{};
  bool warnedFirst = false;
  for (auto _ : state) {
    const auto first = timedPicture(*document, warnedFirst, warnings);
    const auto second = timedPicture(*document, !warnedFirst, warnings);
    (warnedFirst ? warned : alone) += first;
    (warnedFirst ? alone : warned) += second;
    warnedFirst = !warnedFirst;
    state.SetIterationTime((first + second).count());
  }
  if (alone.count() > 0) state.counters["warned_over_alone"] = warned / alone;
}

// ---- a kept chart drawn again ----

void keptChartFirst(benchmark::State& state) {
  std::size_t calls = 0;
  for (auto _ : state) {
    bench::KeptChart chart;
    chart.draw();
    calls = chart.calls();
  }
  state.counters["calls"] = static_cast<double>(calls);
}

void keptChartAgain(benchmark::State& state) {
  bench::KeptChart chart;
  chart.draw();
  const unsigned int before = chart.setUps();
  for (auto _ : state) chart.draw();
  state.counters["set_ups"] = chart.setUps() - before;
  state.counters["calls"] = static_cast<double>(chart.calls());
}

// ---- whole commands ----

void command(benchmark::State& state, const std::string& program, const std::vector<std::string>& arguments) {
  std::size_t peak = 0;
  for (auto _ : state) {
    try {
      const bench::ChildRun run = bench::measureChild((places().programs / "garvel_peak").string(),
                                                      (places().programs / program).string(), arguments);
      state.SetIterationTime(run.elapsed.count());
      peak = std::max(peak, run.peakBytes);
    } catch (const std::runtime_error& error) {
      state.SkipWithError(error.what());
      return;
    }
  }
  state.counters["peak_MiB"] = static_cast<double>(peak) / kMiB;
}

void columnChartCommand(benchmark::State& state) {
  command(
      state, "garvel",
      {"render", (places().samples / "column-chart.json").string(), "-o", (places().scratch / "chart.png").string()});
}

void columnChartBare(benchmark::State& state) {
  command(state, "garvel_bare_chart", {(places().scratch / "bare.png").string()});
}

void bigLineChartCommand(benchmark::State& state) {
  const fs::path document = places().scratch / "line-chart-100000.json";
  if (!fs::exists(document)) std::ofstream(document) << bench::lineChart(kBigLineChart);
  command(state, "garvel", {"render", document.string(), "-o", (places().scratch / "line-chart.svg").string()});
}

// ---- the table of goals ----

/// What a benchmark's name says of a count of iterations fixed at its registration.
constexpr std::string_view kFixedIterations = "/iterations:";

/// Keeps each run's time and counters as the console reporter prints them.
class Keeper : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // A single run, or the median of repeated ones, which then stands for them.
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if ((run.run_type != Run::RT_Iteration && !median) || run.error_occurred) continue;
      // The name as registered, without the suffixes that say which clock timed it and which aggregate it is.
      std::string name = run.benchmark_name();
      for (const std::string suffix : {"_median", "/real_time", "/manual_time"}) {
        if (name.ends_with(suffix)) name.resize(name.size() - suffix.size());
      }
      // and the count of iterations that a benchmark fixes for itself
      if (const auto fixed = name.rfind(kFixedIterations); fixed != std::string::npos) name.resize(fixed);
      if (!median && medians_.contains(name)) continue;
      if (median) medians_.insert(name);
      Kept& kept = kept_[name];
      kept.seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      for (const auto& [counterName, counter] : run.counters) kept.counters[counterName] = counter.value;
    }
    ConsoleReporter::ReportRuns(runs);
  }

  struct Kept {
    double seconds = 0;
    std::map<std::string, double> counters;
  };
  const Kept* find(const std::string& name) const {
    const auto found = kept_.find(name);
    return found == kept_.end() ? nullptr : &found->second;
  }

private:
  std::map<std::string, Kept> kept_;
  std::set<std::string> medians_;
};

struct Goal {
  std::string work;
  std::function<std::optional<double>(const Keeper&)> measured;
  double goal;
};

std::optional<double> ratio(const Keeper& kept, const std::string& over, const std::string& under) {
  const Keeper::Kept* a = kept.find(over);
  const Keeper::Kept* b = kept.find(under);
  if (a == nullptr || b == nullptr || b->seconds <= 0) return std::nullopt;
  return a->seconds / b->seconds;
}

std::optional<double> counter(const Keeper& kept, const std::string& name, const std::string& counterName) {
  const Keeper::Kept* run = kept.find(name);
  if (run == nullptr) return std::nullopt;
  const auto found = run->counters.find(counterName);
  return found == run->counters.end() ? std::nullopt : std::optional(found->second);
}

std::vector<Goal> goals() {
  std::vector<Goal> table = {
      {"50,000 polygons to pixels: engine / Cairo",
       [](const Keeper& k) { return ratio(k, "polygons_to_pixels/engine", "polygons_to_pixels/cairo"); }, 1.25},
      {"the same page to SVG: engine / straight to the SVG document",
       [](const Keeper& k) { return ratio(k, "polygons_to_svg/engine", "polygons_to_svg/direct"); }, 2},
  };
  for (const Growth& growth : kGrowths) {
    for (const Road& road : kRoads) {
      const std::string small = growthName(road, growth, growth.size);
      const std::string large = growthName(road, growth, growth.size * 10);
      table.push_back({std::string(growth.name) + " from " + std::to_string(growth.size) + " to 10 x, " + road.name,
                       [=](const Keeper& k) { return ratio(k, large, small); }, growth.goal});
    }
  }
  for (const Large& large : kLarge) {
    table.push_back({std::string(large.name) + " " + std::to_string(large.size) + " to PNG: with its warnings / alone",
                     [=](const Keeper& k) { return counter(k, pictureName(large), "warned_over_alone"); }, 1.05});
  }
  table.push_back({"a kept chart drawn again: set-ups and layouts",
                   [](const Keeper& k) { return counter(k, "kept_chart/again", "set_ups"); }, 0});
  table.push_back({"column-chart.json to PNG: command / bare Cairo and Pango",
                   [](const Keeper& k) { return ratio(k, "command/column_chart_png", "bare/column_chart_png"); }, 1.5});
  table.push_back({"column-chart.json to PNG: peak MiB",
                   [](const Keeper& k) { return counter(k, "command/column_chart_png", "peak_MiB"); }, 32});
  table.push_back({"a line chart of 100,000 points to SVG: peak MiB",
                   [](const Keeper& k) { return counter(k, "command/line_chart_100000_svg", "peak_MiB"); }, 128});
  return table;
}

void printGoals(const Keeper& kept) {
  std::printf("\n%-64s %18s  %s\n", "work", "measured / goal", "");
  for (const Goal& goal : goals()) {
    const std::optional<double> measured = goal.measured(kept);
    if (!measured) {
      std::printf("%-64s %18s\n", goal.work.c_str(), "not run");
      continue;
    }
    char figures[64];
    std::snprintf(figures, sizeof figures, "%.2f / %g", *measured, goal.goal);
    std::printf("%-64s %18s  %s\n", goal.work.c_str(), figures, *measured <= goal.goal ? "met" : "MISSED");
  }
}

void registerAll() {
  const auto real = [](benchmark::internal::Benchmark* b) { return b->UseRealTime()->Unit(benchmark::kMillisecond); };
  const auto manual = [](benchmark::internal::Benchmark* b) {
    return b->UseManualTime()->Unit(benchmark::kMillisecond);
  };
  real(benchmark::RegisterBenchmark("polygons_to_pixels/engine", polygonsToPixelsEngine));
  real(benchmark::RegisterBenchmark("polygons_to_pixels/cairo", polygonsToPixelsCairo));
  real(benchmark::RegisterBenchmark("polygons_to_svg/engine", polygonsToSvgEngine));
  real(benchmark::RegisterBenchmark("polygons_to_svg/direct", polygonsToSvgDirect));
  for (const Growth& growth : kGrowths) {
    for (const Road& road : kRoads) {
      for (const int size : {growth.size, growth.size * 10}) {
        real(benchmark::RegisterBenchmark(
            growthName(road, growth, size).c_str(),
            [&growth, &road, size](benchmark::State& state) { road.draw(state, growth.document(size)); }));
      }
    }
  }
  for (const Large& large : kLarge) {
    manual(benchmark::RegisterBenchmark(pictureName(large).c_str(), [&large](benchmark::State& state) {
      drawPicture(state, large.document(large.size));
    }))->Iterations(kPictureTurns);
  }
  real(benchmark::RegisterBenchmark("kept_chart/first", keptChartFirst));
  real(benchmark::RegisterBenchmark("kept_chart/again", keptChartAgain));
  manual(benchmark::RegisterBenchmark("command/column_chart_png", columnChartCommand));
  manual(benchmark::RegisterBenchmark("bare/column_chart_png", columnChartBare));
  manual(benchmark::RegisterBenchmark("command/line_chart_100000_svg", bigLineChartCommand));
}

}  // namespace

int main(int argc, char** argv) {
  // The programs beside this one, the samples named by --samples=DIR, and a scratch folder of our own.
  const std::string samplesFlag = "--samples=";
  std::vector<char*> rest;
  for (int i = 0; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument.rfind(samplesFlag, 0) == 0) {
      places().samples = argument.substr(samplesFlag.size());
    } else {
      rest.push_back(argv[i]);
    }
  }
  places().programs = fs::read_symlink("/proc/self/exe").parent_path();
  std::string scratch = (fs::temp_directory_path() / "garvel-bench-XXXXXX").string();
  if (mkdtemp(scratch.data()) == nullptr) {
    std::cerr << "cannot make a scratch folder\n";
    return 1;
  }
  places().scratch = scratch;

  int count = static_cast<int>(rest.size());
  benchmark::Initialize(&count, rest.data());
  if (benchmark::ReportUnrecognizedArguments(count, rest.data())) return 2;
  registerAll();
  Keeper keeper;
  benchmark::RunSpecifiedBenchmarks(&keeper);
  benchmark::Shutdown();
  printGoals(keeper);
  fs::remove_all(places().scratch);
  return 0;
}
