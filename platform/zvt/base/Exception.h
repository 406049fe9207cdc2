// Failures inside the engine: a code for the host and a message for people. Thrown by value, caught by reference.
//
// A layer that a failure passes through may add where it was (a stream position, an operation); what() then reads
// from the outermost context in: "During processing of change item 0001-0003: Record too short: ...".
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "abi/Result.h"

namespace zvt {

class Exception : public std::runtime_error {
public:
  Exception(Result code, std::string_view message);

  Result code() const { return code_; }
  const char* what() const noexcept override { return text_.c_str(); }
  /// The message as thrown, without any context.
  std::string_view message() const { return std::runtime_error::what(); }
  /// Puts a context in front of what the failure says so far.
  void addContext(std::string_view context);

private:
  Result code_;
  std::string text_;
};

class IllegalArgumentException : public Exception {
public:
  explicit IllegalArgumentException(std::string_view message) : Exception(Result::BadArgument, message) {}
};

class IllegalStateException : public Exception {
public:
  explicit IllegalStateException(std::string_view message) : Exception(Result::BadState, message) {}
};

}  // namespace zvt
