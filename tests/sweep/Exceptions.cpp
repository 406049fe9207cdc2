/*
 * Turns the text list of known faults into records and tests a failing check's key against them.
 * Reading cuts each line into its parts and stops at the first malformed one by throwing, so a
 * caller gets the whole list or none of it. Matching yields a pair of indices, which the record's
 * own description takes back to name just that document and flag.
 */
#include "Exceptions.h"

#include <fnmatch.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "Variants.h"

namespace sweep {

namespace {

/// The parts of a line, in the order the list gives them.
constexpr int kParts = 6;
constexpr char kSeparator = '|';
constexpr char kComment = '#';
constexpr const char* kAny = "*";
constexpr const char* kDefaultRuns = "default";

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// An empty list gives no parts, and a comma at the very end adds none, but two commas in a row
// leave an empty part between them.
std::vector<std::string> split(const std::string& list) {
  std::vector<std::string> parts;
  std::istringstream in(list);
  for (std::string part; std::getline(in, part, ',');) parts.push_back(trimmed(part));
  return parts;
}

std::string runsName(const std::optional<int>& runLength) {
  return runLength ? std::to_string(*runLength) : kDefaultRuns;
}

}  // namespace

std::string CaseKey::describe() const {
  return document + " | " + flagsName(imageFlags) + " | " + runsName(runLength) + " | " + road + " | " + check;
}

// Run lengths are compared as text, so a line's `8` meets a key of 8 but `08` does not. Where
// several document patterns fit, the first in the line is the one reported.
std::optional<std::pair<std::size_t, std::size_t>> Exception::match(const CaseKey& key) const {
  if (!(runs == kAny || runs == runsName(key.runLength)) || !(road == kAny || road == key.road) ||
      !(check == kAny || check == key.check)) {
    return std::nullopt;
  }
  std::size_t flag = 0;
  if (!flags.empty()) {
    const auto found = std::find(flags.begin(), flags.end(), key.imageFlags);
    if (found == flags.end()) return std::nullopt;
    flag = static_cast<std::size_t>(found - flags.begin());
  }
  for (std::size_t document = 0; document < documents.size(); ++document) {
    if (fnmatch(documents[document].c_str(), key.document.c_str(), 0) == 0) return std::make_pair(document, flag);
  }
  return std::nullopt;
}

// `part` must come from match() on this same exception, as the indices are not checked here.
std::string Exception::describe(std::pair<std::size_t, std::size_t> part) const {
  const std::string flag = flags.empty() ? kAny : flagsName(flags[part.second]);
  return "exceptions.txt:" + std::to_string(line) + ": " + documents[part.first] + " | " + flag + " | " + runs + " | " +
         road + " | " + check + " | " + reason;
}

std::vector<Exception> readExceptions(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error(file.string() + ": unreadable");
  std::vector<Exception> exceptions;
  int number = 0;
  for (std::string text; std::getline(in, text);) {
    // Blank and comment lines count too, so that the number is the line's place in the file.
    ++number;
    text = trimmed(text);
    if (text.empty() || text[0] == kComment) continue;
    std::vector<std::string> parts;
    std::istringstream line(text);
    // Stops after five parts, so the reason is whatever remains and may itself hold a `|`.
    for (std::string part; parts.size() + 1 < kParts && std::getline(line, part, kSeparator);) {
      parts.push_back(trimmed(part));
    }
    std::string reason;
    std::getline(line, reason);
    parts.push_back(trimmed(reason));
    if (parts.size() != kParts || parts.back().empty()) {
      throw std::runtime_error(file.string() + ":" + std::to_string(number) + ": not six parts with a reason");
    }
    Exception exception{number, split(parts[0]), {}, parts[2], parts[3], parts[4], parts[5]};
    if (parts[1] != kAny) {
      try {
        // Base 0 reads the prefix: `0x80` gives 128, and `010` gives 8.
        for (const std::string& one : split(parts[1])) exception.flags.push_back(std::stoi(one, nullptr, 0));
      } catch (const std::exception&) {
        throw std::runtime_error(file.string() + ":" + std::to_string(number) + ": flags are not numbers");
      }
    }
    exceptions.push_back(std::move(exception));
  }
  return exceptions;
}

}  // namespace sweep
