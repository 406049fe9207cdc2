#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Harness.h"

namespace chunkertovector::test {
namespace {

std::string text(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  return all;
}

std::string sample(const std::string& name) {
  std::ifstream file("samples/" + name);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST(ChunkerToVector, DrawsTheHelloSample) {
  Harness harness;
  const auto document = load(sample("hello.json"));
  harness.walk(*document);
  std::cout << text(harness.lines());
}

}  // namespace
}  // namespace chunkertovector::test
