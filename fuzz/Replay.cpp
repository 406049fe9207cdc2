// Replays inputs through both roads, one file at a time or every file of a folder: the regression cases in CI,
// and a finding of the fuzzer under a debugger. Exits 0 when every input was drawn or refused.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

#include "Roads.h"

namespace {

void replay(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<std::uint8_t> input{std::istreambuf_iterator<char>(in), {}};
  std::cout << path.filename().string() << ": " << std::flush;
  const auto document = fuzz::documentOf(input);
  if (!document) {
    std::cout << "no document\n" << std::flush;
    return;
  }
  const fuzz::Drawn drawn = fuzz::drawBothWays(*document);
  std::cout << "SVG of " << drawn.svgLength << " characters, " << drawn.pagesDrawn << " pages drawn, "
            << drawn.pagesRefused << " refused" << (drawn.svgRefused ? ", SVG refused" : "") << "\n"
            << std::flush;
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::filesystem::path path = argv[i];
    if (!std::filesystem::is_directory(path)) {
      replay(path);
      continue;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(path)) {
      if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    for (const auto& file : files) replay(file);
  }
  return 0;
}
