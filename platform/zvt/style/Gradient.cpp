/*
 * Turns a gradient's angle and start into integer end points: axis angles by exact sums, other
 * angles through single-precision sine and cosine.
 */
#include "zvt/style/Gradient.h"

#include <algorithm>

#include "zvt/geometry/Math.h"

namespace zvt {

namespace {

constexpr int kFarthestStart = 100000;
constexpr int kHalfBox = 50;
constexpr int kWholeBox = 100;
constexpr int kHalfTurnTenths = 1800;
constexpr float kPi = 3.1415927f;

enum AxisAngle { Right = 0, Down = 900, Left = 1800, Up = 2700 };

}  // namespace

GradientVector linearGradientVector(int angleTenths, int startPercent) {
  const int angle = Math::normalizeAngle(angleTenths, 0);
  const int p = std::clamp(startPercent, -kFarthestStart, kFarthestStart);
  // A start of 30 gives q = 70, one of 60 gives 60.
  const int q = p < kHalfBox ? kWholeBox - p : p;
  GradientVector v;
  switch (angle) {
    case Right: v.x1 = p, v.x2 = p + q; break;
    // x2 starts out as 100, so a vertical line must clear it.
    case Down: v.x2 = 0, v.y1 = p, v.y2 = p + q; break;
    case Left: v.x1 = p + q, v.x2 = p; break;
    case Up: v.x2 = 0, v.y1 = p + q, v.y2 = p; break;
    default: {
      const float radians = static_cast<float>(angle) * kPi / kHalfTurnTenths;
      v.x2 = static_cast<int>(static_cast<float>(q) * Math::cos(radians));
      v.y2 = static_cast<int>(static_cast<float>(q) * Math::sin(radians));
      // At 1350 from 0, x2 comes out as -70, so x1 becomes 70 and x2 0.
      if (v.x2 < 0) v.x1 = -v.x2, v.x2 = 0;
      if (v.y2 < 0) v.y1 = -v.y2, v.y2 = 0;
    }
  }
  return v;
}

}  // namespace zvt
