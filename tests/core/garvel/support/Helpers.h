// What the template tests share: a check that an action fails with a given code and message, and an object that
// counts its deaths, for containers that must delete their contents only when asked.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "zvt/base/Exception.h"

namespace zvt {

template <typename Action>
::testing::AssertionResult failsWith(Action action, Result code, const std::string& message) {
  try {
    action();
  } catch (const Exception& e) {
    if (e.code() == code && e.what() == message) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "failed with " << static_cast<int>(e.code()) << " \"" << e.what() << '"';
  }
  return ::testing::AssertionFailure() << "did not fail";
}

struct Counted {
  explicit Counted(int& deaths) : deaths(deaths) {}
  ~Counted() { ++deaths; }
  int& deaths;
};

}  // namespace zvt
