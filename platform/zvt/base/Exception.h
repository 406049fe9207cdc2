// Failures inside the engine: a code for the host and a message for people. Thrown by value, caught by reference.
#pragma once

#include <stdexcept>
#include <string_view>

#include "abi/Result.h"

namespace zvt {

class Exception : public std::runtime_error {
public:
  Exception(Result code, std::string_view message);

  Result code() const { return code_; }

private:
  Result code_;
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
