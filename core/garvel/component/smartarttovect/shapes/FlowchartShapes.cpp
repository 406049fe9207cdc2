/*
 * Builds the outlines of the flowchart presets and lists them for the shape factory. Each define
 * appends its passes to the figure and then sets the text rectangle. Plain outlines go through one
 * solid call; shapes with inner lines fill the body first, stroke the inner lines, and stroke the
 * body's outline last, so no fill covers a line. Path-space coordinates and text fractions are
 * written separately but describe the same places, so a changed outline usually needs its text
 * rectangle changed too.
 */
#include "garvel/component/smartarttovect/shapes/FlowchartShapes.h"

namespace smartarttovect {
namespace {

// Path spaces are the standard's, the small ones times 1000 (a 2 by 2 space becomes 2000 by 2000), so that every
// point is an integer and every ratio the standard's.

/// A closed polygon in a square path space of its own.
Path outline(int size, std::initializer_list<Point> points) {
  // The space is square but is stretched to the box on each axis separately: in a 200 by 100 box,
  // the point (1000, 500) of a 2000 space lands on (100, 25).
  Path path(size, size);
  path.subPath(points).close();
  return path;
}

Path inscribedEllipse(const Box& box) {
  // The path names no space of its own, so the ellipse is stated in box units.
  Path path;
  return inscribedEllipse(path, box);
}

/// The square inscribed in the box's ellipse at 45 degrees, as its four edges.
struct InscribedSquare {
  // For a 100 by 100 box, idx and idy are 35.36, which puts the edges at 14.64 and 85.36.
  explicit InscribedSquare(const Box& box)
      : idx(box.w * 0.5f * cos45),
        idy(box.h * 0.5f * cos45),
        il(box.w * 0.5f - idx),
        ir(box.w * 0.5f + idx),
        it(box.h * 0.5f - idy),
        ib(box.h * 0.5f + idy) {}

  // Members are initialised in this order, so idx and idy must stay ahead of the four edges
  // computed from them.
  float idx, idy, il, ir, it, ib;
};

}  // namespace

// Straight edges.

void FlowChartDecisionShape::define(const Box& box, Figure& figure) const {
  // The text takes the middle half each way, whose corners touch the diamond's sides: (500, 500)
  // lies halfway between (0, 1000) and (1000, 0).
  figure.solid(outline(2000, {{0, 1000}, {1000, 0}, {2000, 1000}, {1000, 2000}}));
  figure.text(box.wd(4), box.hd(4), box.w * 3 / 4, box.h * 3 / 4);
}

void FlowChartInputOutputShape::define(const Box& box, Figure& figure) const {
  // The slanted sides use the outer fifths of the width; between 1000 and 4000 the shape has its
  // full height, and the text keeps to that part.
  figure.solid(outline(5000, {{0, 5000}, {1000, 0}, {5000, 0}, {4000, 5000}}));
  figure.text(box.wd(5), 0, box.w * 4 / 5, box.b);
}

void FlowChartManualInputShape::define(const Box& box, Figure& figure) const {
  // The top edge falls to 1000 of 5000 at the left, so text starting a fifth down clears it across
  // the whole width.
  figure.solid(outline(5000, {{0, 1000}, {5000, 0}, {5000, 5000}, {0, 5000}}));
  figure.text(0, box.hd(5), box.r, box.b);
}

void FlowChartMergeShape::define(const Box& box, Figure& figure) const {
  figure.solid(outline(2000, {{0, 0}, {2000, 0}, {1000, 2000}}));
  // At half height the triangle's sides stand at 500 and 1500 of 2000, exactly the quarter points
  // that bound the text.
  figure.text(box.wd(4), 0, box.w * 3 / 4, box.hd(2));
}

void FlowChartPreparationShape::define(const Box& box, Figure& figure) const {
  figure.solid(outline(10000, {{0, 5000}, {2000, 0}, {8000, 0}, {10000, 5000}, {8000, 10000}, {2000, 10000}}));
  figure.text(box.wd(5), 0, box.w * 4 / 5, box.b);
}

void FlowChartPredefinedProcessShape::define(const Box& box, Figure& figure) const {
  // The square is passed by value twice below, for the fill and for the outline, so it is kept
  // const and not moved from.
  const Path square = outline(1000, {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
  Path lines(8000, 8000);
  // Bars at 1000 and 7000 of 8000 are the eighths of the width that also bound the text.
  lines.subPath({{1000, 0}, {1000, 8000}}).subPath({{7000, 0}, {7000, 8000}});
  figure.fill(square);
  figure.stroke(std::move(lines));
  figure.stroke(square);
  figure.text(box.wd(8), 0, box.w * 7 / 8, box.b);
}

void FlowChartOffpageConnectorShape::define(const Box& box, Figure& figure) const {
  figure.solid(outline(10000, {{0, 0}, {10000, 0}, {10000, 8000}, {5000, 10000}, {0, 8000}}));
  figure.text(0, 0, box.r, box.h * 4 / 5);
}

void FlowChartOfflineStorageShape::define(const Box& box, Figure& figure) const {
  const Path triangle = outline(2000, {{0, 0}, {2000, 0}, {1000, 2000}});
  Path bar(5000, 5000);
  // The bar lies at four fifths of the height, where the triangle's sides stand at 0.4 and 0.6 of
  // the width. That is 2000 and 3000 in this space of 5000, so the bar's ends meet the sides
  // although the two paths use different spaces.
  bar.subPath({{2000, 4000}, {3000, 4000}});
  figure.fill(triangle);
  figure.stroke(std::move(bar));
  figure.stroke(triangle);
  figure.text(box.wd(4), 0, box.w * 3 / 4, box.hd(2));
}

void FlowChartProcessShape::define(const Box& box, Figure& figure) const {
  figure.solid(outline(1000, {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}));
  figure.text(0, 0, box.r, box.b);
}

void FlowChartPunchedCardShape::define(const Box& box, Figure& figure) const {
  // The cut corner ends 1000 of 5000 down, so the text starts a fifth down and needs no inset at
  // the left.
  figure.solid(outline(5000, {{0, 1000}, {1000, 0}, {5000, 0}, {5000, 5000}, {0, 5000}}));
  figure.text(0, box.hd(5), box.r, box.b);
}

void FlowChartInternalStorageShape::define(const Box& box, Figure& figure) const {
  const Path square = outline(1000, {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
  Path lines(8000, 8000);
  // Both lines sit an eighth in, from the left and from the top; the text starts where they cross
  // and runs to the far edges.
  lines.subPath({{1000, 0}, {1000, 8000}}).subPath({{0, 1000}, {8000, 1000}});
  figure.fill(square);
  figure.stroke(std::move(lines));
  figure.stroke(square);
  figure.text(box.wd(8), box.hd(8), box.r, box.b);
}

void FlowChartSortShape::define(const Box& box, Figure& figure) const {
  const Path diamond = outline(2000, {{0, 1000}, {1000, 0}, {2000, 1000}, {1000, 2000}});
  Path middle(2000, 2000);
  middle.subPath({{0, 1000}, {2000, 1000}});
  figure.fill(diamond);
  figure.stroke(std::move(middle));
  figure.stroke(diamond);
  figure.text(box.wd(4), box.hd(4), box.w * 3 / 4, box.h * 3 / 4);
}

void FlowChartCollateShape::define(const Box& box, Figure& figure) const {
  // Two triangles that touch at the centre, as one outline.
  figure.solid(outline(2000, {{0, 0}, {2000, 0}, {1000, 1000}, {2000, 2000}, {0, 2000}, {1000, 1000}}));
  figure.text(box.wd(4), box.hd(4), box.w * 3 / 4, box.h * 3 / 4);
}

void FlowChartExtractShape::define(const Box& box, Figure& figure) const {
  // With the apex at the top, the lower half is the wide one: at y 1000 the sides are at 500 and
  // 1500 of 2000, the text's left and right edges.
  figure.solid(outline(2000, {{0, 2000}, {1000, 0}, {2000, 2000}}));
  figure.text(box.wd(4), box.hd(2), box.w * 3 / 4, box.b);
}

void FlowChartManualOperationShape::define(const Box& box, Figure& figure) const {
  figure.solid(outline(5000, {{0, 0}, {5000, 0}, {4000, 5000}, {1000, 5000}}));
  figure.text(box.wd(5), 0, box.w * 4 / 5, box.b);
}

// Curved edges.

void FlowChartDocumentShape::define(const Box& box, Figure& figure) const {
  Path page(21600, 21600);
  // The second control point lies below the space at 23922, but the curve itself only reaches
  // about 21325, so it stays inside the box. It never rises above 17322, the height of its upper
  // control points, which is why the text can end there.
  page.moveTo({0, 0}).lineTo({{21600, 0}, {21600, 17322}}).cubicTo({10800, 17322}, {10800, 23922}, {0, 20172}).close();
  figure.solid(std::move(page));
  figure.text(0, 0, box.r, box.h * 17322 / 21600);
}

void FlowChartMultidocumentShape::define(const Box& box, Figure& figure) const {
  // The middle and back pages are only what the page in front leaves visible, so the three never overlap.
  Path pages(21600, 21600);
  pages.moveTo({0, 20782})
      .cubicTo({9298, 23542}, {9298, 18022}, {18595, 18022})
      .lineTo({{18595, 3675}, {0, 3675}})
      .close();
  // This sub-path runs along the front page's right and top edges instead of under them. An
  // overlap would matter because the figure keeps the even-odd rule, under which a doubly covered
  // area is left unfilled.
  pages.moveTo({1532, 3675})
      .lineTo({{1532, 1815}, {20000, 1815}, {20000, 16252}})
      .cubicTo({19298, 16252}, {18595, 16352}, {18595, 16352})
      .lineTo({18595, 3675})
      .close();
  pages.moveTo({2972, 1815})
      .lineTo({{2972, 0}, {21600, 0}, {21600, 14392}})
      .cubicTo({20800, 14392}, {20000, 14467}, {20000, 14467})
      .lineTo({20000, 1815})
      .close();
  // The front page is outlined closed, the visible edges of the others open.
  Path edges(21600, 21600);
  edges.moveTo({0, 3675})
      .lineTo({{18595, 3675}, {18595, 18022}})
      .cubicTo({9298, 18022}, {9298, 23542}, {0, 20782})
      .close();
  // Left open on purpose of geometry: closing from (18595, 16352) back to (1532, 3675) would draw
  // a diagonal across the front page.
  edges.moveTo({1532, 3675})
      .lineTo({{1532, 1815}, {20000, 1815}, {20000, 16252}})
      .cubicTo({19298, 16252}, {18595, 16352}, {18595, 16352});
  edges.moveTo({2972, 1815})
      .lineTo({{2972, 0}, {21600, 0}, {21600, 14392}})
      .cubicTo({20800, 14392}, {20000, 14467}, {20000, 14467});
  figure.fill(std::move(pages));
  figure.stroke(std::move(edges));
  figure.text(0, box.h * 3675 / 21600, box.w * 18595 / 21600, box.h * 20782 / 21600);
}

void FlowChartTerminatorShape::define(const Box& box, Figure& figure) const {
  Path bar(21600, 21600);
  // Each arc's centre follows from the current point and start angle. At (18125, 0) a start at the
  // top of the ellipse puts the centre at (18125, 10800), and the half turn bulges to x 21600
  // before ending at (18125, 21600).
  bar.moveTo({3475, 0})
      .lineTo({18125, 0})
      .arcTo(3475, 10800, radian::threeCd4, radian::cd2)
      .lineTo({3475, 21600})
      .arcTo(3475, 10800, radian::cd4, radian::cd2)
      .close();
  figure.solid(std::move(bar));
  figure.text(box.w * 1018 / 21600, box.h * 3163 / 21600, box.w * 20582 / 21600, box.h * 18437 / 21600);
}

void FlowChartAlternateProcessShape::define(const Box& box, Figure& figure) const {
  const float ssd6 = box.ss / 6;
  const float x2 = box.w - ssd6, y2 = box.h - ssd6;
  // 0.29289 is 1 minus cos 45, the distance from the box edge to the middle of a rounded corner,
  // as a share of the radius. A shorter side of 60 gives a radius of 10 and an inset of about
  // 2.93, so the text's corners touch the arcs.
  const float il = ssd6 * 29289 / 100000;
  // The corner radius is the shorter side's sixth rounded on its own, apart from x2 and y2.
  const auto s = static_cast<float>(round(box.ss / 6));
  Path path;
  path.moveTo({0, s})
      .arcTo(s, s, radian::cd2, radian::cd4)
      .lineTo({x2, 0})
      .arcTo(s, s, radian::threeCd4, radian::cd4)
      .lineTo({box.r, y2})
      .arcTo(s, s, 0, radian::cd4)
      .lineTo({s, box.b})
      .arcTo(s, s, radian::cd4, radian::cd4)
      .close();
  figure.solid(std::move(path));
  figure.text(il, il, box.w - il, box.h - il);
}

void FlowChartDisplayShape::define(const Box& box, Figure& figure) const {
  Path path(6000, 6000);
  // The arc spans 5000 to 6000 and the point at the left spans 0 to 1000; the text keeps to the
  // full-height part between them.
  path.moveTo({0, 3000})
      .lineTo({{1000, 0}, {5000, 0}})
      .arcTo(1000, 3000, radian::threeCd4, radian::cd2)
      .lineTo({1000, 6000})
      .close();
  figure.solid(std::move(path));
  figure.text(box.wd(6), 0, box.w * 5 / 6, box.b);
}

void FlowChartOnlineStorageShape::define(const Box& box, Figure& figure) const {
  Path path(6000, 6000);
  // The negative sweep turns the right-hand arc inward: centred at (6000, 3000), it passes through
  // x 5000 instead of 7000. The left arc sweeps forward and bulges out to x 0, so both sides curve
  // the same way.
  path.moveTo({1000, 0})
      .lineTo({6000, 0})
      .arcTo(1000, 3000, radian::threeCd4, -radian::cd2)
      .lineTo({1000, 6000})
      .arcTo(1000, 3000, radian::cd4, radian::cd2)
      .close();
  figure.solid(std::move(path));
  figure.text(box.wd(6), 0, box.w * 5 / 6, box.b);
}

void FlowChartMagneticDiskShape::define(const Box& box, Figure& figure) const {
  Path body(6000, 6000);
  body.moveTo({0, 1000})
      .arcTo(3000, 1000, radian::cd2, radian::cd2)
      .lineTo({6000, 5000})
      .arcTo(3000, 1000, 0, radian::cd2)
      .close();
  Path rim(6000, 6000);  // the front rim of the top face
  // The rim starts where the body's top arc ends and returns through (3000, 2000), the lower half
  // of the same ellipse. Its lowest point is a third of the height, where the text begins.
  rim.moveTo({6000, 1000}).arcTo(3000, 1000, 0, radian::cd2);
  figure.fill(body);
  figure.stroke(std::move(rim));
  figure.stroke(body);
  figure.text(0, box.hd(3), box.r, box.h * 5 / 6);
}

void FlowChartMagneticDrumShape::define(const Box& box, Figure& figure) const {
  Path body(6000, 6000);
  body.moveTo({1000, 0})
      .lineTo({5000, 0})
      .arcTo(1000, 3000, radian::threeCd4, radian::cd2)
      .lineTo({1000, 6000})
      .arcTo(1000, 3000, radian::cd4, radian::cd2)
      .close();
  Path rim(6000, 6000);  // the near end of the drum
  // This half ellipse bows inward to x 4000, two thirds of the width, which is the text's right
  // edge.
  rim.moveTo({5000, 6000}).arcTo(1000, 3000, radian::cd4, radian::cd2);
  figure.fill(body);
  figure.stroke(std::move(rim));
  figure.stroke(body);
  figure.text(box.wd(6), 0, box.w * 2 / 3, box.b);
}

void FlowChartDelayShape::define(const Box& box, Figure& figure) const {
  const InscribedSquare square(box);
  Path path;
  // The half ellipse is centred in the box, so only the right half is curved. The text starts at
  // the straight left edge and takes its other three edges from the inscribed square.
  path.moveTo({0, 0})
      .lineTo({box.hc, 0})
      .arcTo(box.hc, box.vc, radian::threeCd4, radian::cd2)
      .lineTo({0, box.b})
      .close();
  figure.solid(std::move(path));
  figure.text(0, square.it, square.ir, square.ib);
}

void FlowChartPunchedTapeShape::define(const Box& box, Figure& figure) const {
  Path path(20000, 20000);
  // Opposite sweeps make the wave: the first top arc dips to y 4000, the second rises to y 0. The
  // bottom edge runs back the same way, rising to 16000 and then dipping to 20000. The text lies
  // between 4000 and 16000, clear of both waves.
  path.moveTo({0, 2000})
      .arcTo(5000, 2000, radian::cd2, -radian::cd2)
      .arcTo(5000, 2000, radian::cd2, radian::cd2)
      .lineTo({20000, 18000})
      .arcTo(5000, 2000, 0, -radian::cd2)
      .arcTo(5000, 2000, 0, radian::cd2)
      .close();
  figure.solid(std::move(path));
  figure.text(0, box.hd(5), box.r, box.h * 4 / 5);
}

// The inscribed ellipse, drawn on the box's integer halves.

void FlowChartConnectorShape::define(const Box& box, Figure& figure) const {
  figure.solid(inscribedEllipse(box));
  ellipseText(box, figure);
}

void FlowChartOrShape::define(const Box& box, Figure& figure) const {
  const Path ellipse = inscribedEllipse(box);
  Path cross;
  // The cross uses the same halves as the ellipse, so its lines pass through the centre.
  cross.subPath({{box.hc, 0}, {box.hc, box.b}}).subPath({{0, box.vc}, {box.r, box.vc}});
  figure.fill(ellipse);
  figure.stroke(std::move(cross));
  figure.stroke(ellipse);
  ellipseText(box, figure);
}

void FlowChartSummingJunctionShape::define(const Box& box, Figure& figure) const {
  const InscribedSquare square(box);
  const Path ellipse = inscribedEllipse(box);
  Path cross;
  // The diagonals end at the inscribed square's corners, which lie on the ellipse; lines to the
  // box's corners would stick out of it.
  cross.subPath({{square.il, square.it}, {square.ir, square.ib}})
      .subPath({{square.ir, square.it}, {square.il, square.ib}});
  figure.fill(ellipse);
  figure.stroke(std::move(cross));
  figure.stroke(ellipse);
  ellipseText(box, figure);
}

void FlowChartMagneticTapeShape::define(const Box& box, Figure& figure) const {
  const InscribedSquare square(box);
  // A square box gives 45 degrees, or 2700000. At 100 by 100 the last arc then ends at y 85.36,
  // the same as square.ib, so the tail's upper edge leaves the ellipse level.
  const float ang1 = at2(box.w, box.h);  // the box diagonal
  // The ellipse from its bottom, cut short in its lower right quarter by a tail to the bottom-right corner.
  Path tape;
  tape.moveTo({box.hc, box.b})
      .arcTo(box.hc, box.vc, radian::cd4, radian::cd4)
      .arcTo(box.hc, box.vc, radian::cd2, radian::cd4)
      .arcTo(box.hc, box.vc, radian::threeCd4, radian::cd4)
      .arcTo(box.hc, box.vc, 0, radians(ang1))
      .lineTo({{box.r, square.ib}, {box.r, box.b}})
      .close();
  figure.solid(std::move(tape));
  ellipseText(box, figure);
}

// The table is static, so the returned span stays valid after the call. Its ids run from 960 to
// 988 without gaps, one for each shape defined above.
std::span<const ShapeFactoryEntry> flowchartShapeEntries() {
  static constexpr ShapeFactoryEntry entries[] = {
      {960, makeShape<FlowChartAlternateProcessShape>},
      {961, makeShape<FlowChartCollateShape>},
      {962, makeShape<FlowChartConnectorShape>},
      {963, makeShape<FlowChartDecisionShape>},
      {964, makeShape<FlowChartDelayShape>},
      {965, makeShape<FlowChartDisplayShape>},
      {966, makeShape<FlowChartDocumentShape>},
      {967, makeShape<FlowChartExtractShape>},
      {968, makeShape<FlowChartInputOutputShape>},
      {969, makeShape<FlowChartInternalStorageShape>},
      {970, makeShape<FlowChartMagneticDiskShape>},
      {971, makeShape<FlowChartMagneticDrumShape>},
      {972, makeShape<FlowChartMagneticTapeShape>},
      {973, makeShape<FlowChartManualInputShape>},
      {974, makeShape<FlowChartManualOperationShape>},
      {975, makeShape<FlowChartMergeShape>},
      {976, makeShape<FlowChartMultidocumentShape>},
      {977, makeShape<FlowChartOfflineStorageShape>},
      {978, makeShape<FlowChartOffpageConnectorShape>},
      {979, makeShape<FlowChartOnlineStorageShape>},
      {980, makeShape<FlowChartOrShape>},
      {981, makeShape<FlowChartPredefinedProcessShape>},
      {982, makeShape<FlowChartPreparationShape>},
      {983, makeShape<FlowChartProcessShape>},
      {984, makeShape<FlowChartPunchedCardShape>},
      {985, makeShape<FlowChartPunchedTapeShape>},
      {986, makeShape<FlowChartSortShape>},
      {987, makeShape<FlowChartSummingJunctionShape>},
      {988, makeShape<FlowChartTerminatorShape>},
  };
  return entries;
}

}  // namespace smartarttovect
