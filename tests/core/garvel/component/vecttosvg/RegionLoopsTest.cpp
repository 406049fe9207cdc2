#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "garvel/component/vecttosvg/RegionLoops.h"

namespace vecttosvg {
namespace {

using Figures = std::vector<std::vector<GDIPOINTtag>>;

/// Points sampled along each side of the figures' box, and a small step that keeps them off the sides.
constexpr int kSteps = 48;
constexpr double kOff = 0.0123457;

/// How many times the figures wind around the point, clockwise on the page counting positive.
template <typename Point>
int winding(const std::vector<std::vector<Point>>& figures, double x, double y) {
  int count = 0;
  for (const auto& corners : figures)
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const Point& a = corners[i];
      const Point& b = corners[(i + 1) % corners.size()];
      const double cross = (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
      if (a.y <= y && b.y > y && cross > 0) ++count;
      if (b.y <= y && a.y > y && cross < 0) --count;
    }
  return count;
}

bool passesAPointTwice(const Loop& loop) {
  std::set<std::pair<double, double>> points;
  for (const ZVTDPOINTtag& p : loop)
    if (!points.emplace(p.x, p.y).second) return true;
  return false;
}

// The loops wind once around every point of the region the figures fill under their rule and not around any other,
// whatever the figures do: cross themselves, cross each other, lie along each other or run either way round. Each
// piece is a clockwise loop and its holes, and parts of the region that only meet at a point are pieces apart.
TEST(RegionLoopsTest, WindOnceAroundTheRegionAndNowhereElse) {
  const struct {
    const char* name;
    Figures figures;
    std::size_t evenOddPieces, nonzeroPieces;
  } cases[] = {
      {"a bow tie", {{{0, 0}, {100, 100}, {100, 0}, {0, 100}}}, 2, 2},
      {"a five-pointed star", {{{50, 0}, {79, 90}, {2, 35}, {98, 35}, {21, 90}}}, 5, 1},
      {"a five-pointed star run the other way", {{{50, 0}, {21, 90}, {98, 35}, {2, 35}, {79, 90}}}, 5, 1},
      {"a large star run the other way", {{{1460, 100}, {690, 2500}, {2740, 1020}, {180, 1020}, {2230, 2500}}}, 5, 1},
      {"a square with a hole run the same way",
       {{{0, 0}, {100, 0}, {100, 100}, {0, 100}}, {{30, 30}, {70, 30}, {70, 70}, {30, 70}}},
       1,
       1},
      {"two squares overlapping, run opposite ways",
       {{{0, 0}, {60, 0}, {60, 60}, {0, 60}}, {{40, 40}, {40, 100}, {100, 100}, {100, 40}}},
       2,
       2},
      {"two squares sharing a side",
       {{{0, 0}, {50, 0}, {50, 100}, {0, 100}}, {{50, 20}, {100, 20}, {100, 80}, {50, 80}}},
       1,
       1},
      {"a figure turning back on itself", {{{0, 0}, {100, 0}, {100, 100}, {50, 100}, {50, -20}, {0, 100}}}, 3, 3},
  };
  for (const auto& c : cases)
    for (const bool evenOdd : {true, false}) {
      const char* rule = evenOdd ? ", even-odd" : ", nonzero";
      const std::vector<std::vector<Loop>> pieces = regionPieces(c.figures, evenOdd);
      EXPECT_EQ(pieces.size(), evenOdd ? c.evenOddPieces : c.nonzeroPieces) << c.name << rule;
      std::vector<Loop> loops;
      for (const std::vector<Loop>& piece : pieces)
        for (std::size_t i = 0; i < piece.size(); ++i) {
          EXPECT_EQ(twiceArea(piece[i]) > 0, i == 0) << c.name << rule << ": a piece's first loop alone is clockwise";
          EXPECT_FALSE(passesAPointTwice(piece[i])) << c.name << rule;
          loops.push_back(piece[i]);
        }
      // A grid over the figures, off the whole units by amounts that put no point on a side.
      GDIRECTtag box{c.figures[0][0].x, c.figures[0][0].y, c.figures[0][0].x, c.figures[0][0].y};
      for (const auto& figure : c.figures)
        for (const GDIPOINTtag& p : figure)
          box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x), std::max(box.bottom, p.y)};
      const double stepX = std::max(1, (box.right - box.left) / kSteps) + kOff;
      const double stepY = std::max(1, (box.bottom - box.top) / kSteps) + kOff;
      for (double y = box.top - stepY - kOff; y < box.bottom + stepY; y += stepY)
        for (double x = box.left - stepX - kOff; x < box.right + stepX; x += stepX) {
          const int given = winding(c.figures, x, y);
          const bool inside = evenOdd ? given % 2 != 0 : given != 0;
          ASSERT_EQ(winding(loops, x, y), inside ? 1 : 0) << c.name << rule << ", at " << x << ", " << y;
        }
    }
}

}  // namespace
}  // namespace vecttosvg
