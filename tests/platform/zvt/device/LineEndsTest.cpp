#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "zvt/device/LineEnds.h"

namespace zvt {
namespace {

/// Whether a point lies inside a closed polygon, edges included (crossings of a ray to the right).
bool inside(const std::vector<GDIPOINTtag>& polygon, double x, double y) {
  bool in = false;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const GDIPOINTtag a = polygon[i], b = polygon[j];
    if ((a.y > y) == (b.y > y)) continue;
    const double crossing = a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
    if (x <= crossing) in = !in;
  }
  return in;
}

constexpr int kEnd = 10000;

// The arrow's tip stands on the line's end, its outline adds nothing, and the line with its cap stops inside the head,
// at any width and cap. A hairline's arrow is measured in device pixels, so that it stays in sight.
TEST(LineEnds, PutTheTipOnTheEndAndTheLineInsideTheHead) {
  constexpr double kUnitsPerInch = 1440;
  constexpr double kPixel = kUnitsPerInch / 96;
  for (const ZVLineEndTypetag type : {ZVLineEndTypetag::Triangle, ZVLineEndTypetag::Stealth}) {
    for (const int width : {0, 30, 200}) {
      for (const PenEndCap cap : {PenEndCap::Round, PenEndCap::Square, PenEndCap::Flat}) {
        Pen pen;
        pen.setPen(0, 0, width, width, PenStyle::Solid, cap, PenJoin::Miter);
        std::vector<GDIPOINTtag> line{{0, 0}, {kEnd, 0}, {kEnd, 0}};
        LineEndShape shape;
        LineEndToPoly(LineEndStyle{type, 0, 0}, kUnitsPerInch).renderLineEnd(line, shape, pen, 1.0, false, false);
        const auto trace = ::testing::Message() << "type " << int(type) << ", width " << width << ", cap " << int(cap);
        ASSERT_EQ(shape.size(), 1u) << trace;
        const std::vector<GDIPOINTtag>& head = shape[0];
        const auto [least, most] =
            std::minmax_element(head.begin(), head.end(), [](auto& a, auto& b) { return a.x < b.x; });
        EXPECT_EQ(most->x, kEnd) << trace;
        EXPECT_TRUE(pen.isNull()) << trace << ": the head is filled, not outlined";
        EXPECT_GE(kEnd - least->x, 6 * kPixel) << trace << ": a head of at least six pixels";
        // Both ends of the line are moved together, and the corners of its stroke lie in the head.
        EXPECT_EQ(line[1], line[2]) << trace;
        const double half = std::max<double>(width, kPixel) / 2;
        const double reach = cap == PenEndCap::Flat ? 0 : half;
        EXPECT_LT(line[1].x, kEnd) << trace;
        for (const double across : {half - 1, -(half - 1)})
          EXPECT_TRUE(inside(head, line[1].x + reach - 1, across)) << trace << ": the line ends at " << line[1].x;
      }
    }
  }
}

/// Whether a point lies inside any sub-polygon of a decoration.
bool insideShape(const LineEndShape& shape, double x, double y) {
  return std::any_of(shape.begin(), shape.end(), [&](const auto& part) { return inside(part, x, y); });
}

/// The outline around a decoration as one sees it: the convex hull of its points, notches and hollows filled.
std::vector<GDIPOINTtag> silhouette(const LineEndShape& shape) {
  std::vector<GDIPOINTtag> points;
  for (const auto& part : shape) points.insert(points.end(), part.begin(), part.end());
  std::sort(points.begin(), points.end(), [](auto& a, auto& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
  const auto turn = [](const GDIPOINTtag& o, const GDIPOINTtag& a, const GDIPOINTtag& b) {
    return (double(a.x) - o.x) * (double(b.y) - o.y) - (double(a.y) - o.y) * (double(b.x) - o.x);
  };
  std::vector<GDIPOINTtag> hull;
  for (int pass = 0; pass < 2; ++pass) {
    const std::size_t start = hull.size();
    for (const GDIPOINTtag& p : points) {
      while (hull.size() >= start + 2 && turn(hull[hull.size() - 2], hull.back(), p) <= 0) hull.pop_back();
      hull.push_back(p);
    }
    hull.pop_back();
    std::reverse(points.begin(), points.end());
  }
  return hull;
}

// Wherever the line, cap included, reaches past the back of its arrow head, it lies inside the head's outline, however
// narrow the head: a head no wider than the line stops it at its base, and carries what the cap leaves of the line
// there. Nothing lies between the line's end and a head that holds it, but the notch of a stealth arrow.
TEST(LineEnds, KeepTheLineInsideItsHeadAtEveryWidth) {
  constexpr int kWidth = 200;
  constexpr double kHalf = kWidth / 2.0;
  for (const ZVLineEndTypetag type : {ZVLineEndTypetag::Triangle, ZVLineEndTypetag::Stealth, ZVLineEndTypetag::Open}) {
    for (const std::uint8_t width : {0, 1, 2}) {
      for (const std::uint8_t length : {0, 1}) {
        for (const PenEndCap cap : {PenEndCap::Round, PenEndCap::Square, PenEndCap::Flat}) {
          Pen pen;
          pen.setPen(0, 0, kWidth, kWidth, PenStyle::Solid, cap, PenJoin::Miter);
          std::vector<GDIPOINTtag> line{{0, 0}, {kEnd, 0}};
          LineEndShape shape;
          LineEndToPoly(LineEndStyle{type, width, length}).renderLineEnd(line, shape, pen, 1.0, false, false);
          const auto trace = ::testing::Message() << "type " << int(type) << ", width " << int(width) << ", length "
                                                  << int(length) << ", cap " << int(cap);
          double back = kEnd;
          for (const auto& part : shape)
            for (const GDIPOINTtag& point : part) back = std::min<double>(back, point.x);
          // The stroke's outline a unit inside it: its two sides, then its cap.
          const double end = line[1].x, inner = kHalf - 1;
          std::vector<std::pair<double, double>> stroke;
          for (double x = back + 1; x <= end; x += 5) stroke.insert(stroke.end(), {{x, inner}, {x, -inner}});
          if (cap == PenEndCap::Square) stroke.insert(stroke.end(), {{end + inner, inner}, {end + inner, -inner}});
          if (cap == PenEndCap::Round) {
            for (int degrees = -90; degrees <= 90; degrees += 10) {
              const double t = degrees * std::numbers::pi / 180;
              stroke.push_back({end + inner * std::cos(t), inner * std::sin(t)});
            }
          }
          const std::vector<GDIPOINTtag> outline = silhouette(shape);
          for (const auto& [x, y] : stroke) {
            if (x > back) {
              EXPECT_TRUE(inside(outline, x, y)) << trace << ": the line shows at " << x << "," << y;
            }
          }
          const double front = end + (cap == PenEndCap::Flat ? 0 : kHalf);
          if (type != ZVLineEndTypetag::Stealth) {
            EXPECT_TRUE(insideShape(shape, front + 1, 0)) << trace << ": a gap ahead of the line's end at " << front;
          }
        }
      }
    }
  }
}

// Diamonds and ovals are centred on the end, which the line keeps; a line of one point gets no decoration.
TEST(LineEnds, CentreDiamondsAndOvalsOnTheEnd) {
  for (const ZVLineEndTypetag type : {ZVLineEndTypetag::Diamond, ZVLineEndTypetag::Oval}) {
    Pen pen;
    pen.setPen(0, 0, 100, 100);
    std::vector<GDIPOINTtag> line{{0, 0}, {kEnd, 0}};
    LineEndShape shape;
    LineEndToPoly(LineEndStyle{type, 0, 0}).renderLineStart(line, shape, pen, 1.0, false, false);
    ASSERT_EQ(shape.size(), 1u);
    const auto [least, most] =
        std::minmax_element(shape[0].begin(), shape[0].end(), [](auto& a, auto& b) { return a.x < b.x; });
    EXPECT_EQ(least->x + most->x, 0) << int(type);
    EXPECT_EQ(line[0], (GDIPOINTtag{0, 0})) << int(type);
  }
  Pen pen;
  pen.setPen(0, 0, 100, 100);
  std::vector<GDIPOINTtag> dot{{5, 5}};
  LineEndShape shape;
  LineEndToPoly(LineEndStyle{}).renderLineEnd(dot, shape, pen, 1.0, false, false);
  EXPECT_TRUE(shape.empty());
}

}  // namespace
}  // namespace zvt
