#include <gtest/gtest.h>

#include <vector>

#include "zvt/stream/OpenRedactions.h"

namespace zvt {
namespace {

struct Step {
  std::uint32_t id;
  bool starts;
};

// The text after the steps belongs to the outermost redaction still open, whichever order the ends come in.
TEST(OpenRedactions, TheTextBelongsToTheOutermostRedactionStillOpen) {
  const struct {
    std::vector<Step> steps;
    std::uint32_t outermost;
  } cases[] = {
      {{{1, true}, {2, true}}, 1},
      {{{1, true}, {2, true}, {2, false}}, 1},
      {{{1, true}, {2, true}, {1, false}}, 2},
      {{{1, true}, {1, true}, {1, false}}, 1},
      {{{1, true}, {2, true}, {1, false}, {2, false}}, OpenRedactions::kNone},
      {{{2, false}, {1, true}}, 1},
  };
  for (const auto& c : cases) {
    OpenRedactions open;
    for (const Step& step : c.steps) open.follow(step.id, step.starts ? 1 : 0);
    EXPECT_EQ(open.outermost(), c.outermost);
    EXPECT_EQ(open.any(), c.outermost != OpenRedactions::kNone);
  }
}

}  // namespace
}  // namespace zvt
