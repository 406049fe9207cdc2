#include <gtest/gtest.h>

#include <climits>

#include "zvt/style/Gradient.h"

namespace zvt {
namespace {

TEST(GradientVectorTest, RunsAlongTheAngleFromTheStart) {
  struct Case {
    int angle;
    int start;
    GradientVector vector;
  };
  const Case cases[] = {
      {0, 0, {0, 0, 100, 0}},       // the whole box, left to right
      {450, 50, {0, 0, 35, 35}},    // q = 50 along the diagonal
      {900, 30, {0, 30, 0, 100}},   // q = 70 downward from 30%
      {1800, 20, {100, 0, 20, 0}},  // right to left
      {2700, 0, {0, 100, 0, 0}},    // upward
      {1350, 0, {70, 0, 0, 70}},    // a negative x moves both ends right
      {-900, 0, {0, 100, 0, 0}},    // angles are taken modulo a turn
      {3600 + 900, 30, {0, 30, 0, 100}},
  };
  for (const Case& c : cases) EXPECT_EQ(linearGradientVector(c.angle, c.start), c.vector) << c.angle << " " << c.start;
}

TEST(GradientVectorTest, KeepsAHugeStartInsideTheIntegers) {
  EXPECT_EQ(linearGradientVector(0, INT_MAX), (GradientVector{100000, 0, 200000, 0}));
  EXPECT_EQ(linearGradientVector(1800, INT_MIN), (GradientVector{100, 0, -100000, 0}));
}

}  // namespace
}  // namespace zvt
