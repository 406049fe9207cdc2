// The line along which a linear gradient brush runs, in percent of the box it fills. The screen and the SVG
// output both take it from here, so a gradient looks the same on either road.
//
// The angle a is in tenths of a degree, y downward; the start p is a percentage of the box, and q is the
// longer of the two stretches the start leaves (100 - p below 50, else p). The four axis angles run from
// p to p + q along their axis; any other angle runs from the origin by q along the angle, each coordinate
// moved so that neither end is negative.
#pragma once

namespace zvt {

struct GradientVector {
  int x1 = 0;
  int y1 = 0;
  int x2 = 100;
  int y2 = 0;
  bool operator==(const GradientVector&) const = default;
};

/// Any angle is taken modulo a turn; a start beyond a thousand times past either edge is taken at that bound,
/// which keeps the sums inside the integers.
GradientVector linearGradientVector(int angleTenths, int startPercent);

}  // namespace zvt
