#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "garvel/component/chunkertovector/ConcealedText.h"

namespace chunkertovector {
namespace {

/// Follows steps spelt "+N" (redaction N starts), "-N" (it ends), "h" (hidden type on) and "v" (off), and answers
/// after each step whether text there is concealed: "1" or "0".
std::string concealedAfterEach(const std::string& steps) {
  constexpr auto kHidden = static_cast<std::uint32_t>(zvt::CharAttribute::Hidden);
  ConcealedText concealed;
  std::istringstream in(steps);
  std::string answers;
  for (std::string step; in >> step;) {
    if (step == "h" || step == "v") {
      concealed.follow(+ItemKind::CharAttributes, kHidden, step == "h" ? 1 : 0);
    } else {
      const auto id = static_cast<std::uint32_t>(std::stoul(step.substr(1)));
      concealed.follow(+ItemKind::Redaction, id, step[0] == '+' ? 1 : 0);
    }
    answers += concealed.concealed() ? '1' : '0';
  }
  return answers;
}

TEST(ConcealedText, WithholdsTextUntilTheLastOpenRedactionEnds) {
  const struct {
    const char* steps;
    const char* concealed;
  } cases[] = {
      {"+1 -1", "10"},
      {"+1 -2 -1", "110"},              // an end of another id leaves the redaction open
      {"+1 +2 -2 -1", "1110"},          // nested with another id: the outer one still covers
      {"+1 +1 -1 -1", "1110"},          // nested with the same id
      {"+1 +2 -1 -2", "1110"},          // ends out of order
      {"+1 +2 -1 +3 -2 -3", "111110"},  // overlapping chains
      {"-1 +1 -1", "010"},              // a stray end before any start
      {"+0 -0", "00"},                  // id 0 is no redaction
      {"h +1 v -1", "1110"},            // hidden type around a redaction's start
      {"+1 h -1 v", "1110"},            // and around its end
      {"+1 h v -1", "1110"},            // hidden type inside
      {"h +1 -1 v", "1110"},            // a redaction inside hidden type
  };
  for (const auto& [steps, concealed] : cases) EXPECT_EQ(concealedAfterEach(steps), concealed) << steps;
}

}  // namespace
}  // namespace chunkertovector
