/*
 * Lays out brackets, braces, a plaque and corner tabs by turning a box and its adjust values into
 * paths on a Figure. Each define() first derives float guides, clamping the adjust values it uses,
 * then traces arcs and lines, hands them over for filling and outlining, and sets the text
 * rectangle. The single brackets and braces share guide functions and openCurve(), and the tab
 * shapes share tabGuides() and tabs(). An arc starts at the path's current point, so its start
 * angle fixes where its centre lies, and the order of the segments matters.
 */
#include "garvel/component/smartarttovect/shapes/BracketShapes.h"

#include <cmath>

namespace smartarttovect {
namespace {

/// A single bracket or brace: the curve closed for the fill, open for the outline.
void openCurve(Figure& figure, Path curve) {
  // close() goes to a copy, so the closing edge joins the fill but not the outline. The original
  // is moved away last because the copy must be taken first.
  Path closed = curve;
  figure.fill(closed.close());
  figure.stroke(std::move(curve));
}

/// The guides of the single brackets: the end radius and the text's top and bottom.
struct BracketGuides {
  float y1;
  float dx1;
  float it;
  float ib;
};

// The upper limit makes y1 at most h / 2, so the two end arcs cannot overlap. With h = 200 and ss
// = 100 the limit is 100000 and y1 stops at 100. The text corners sit at the 45 degree points of
// the arcs.
BracketGuides bracketGuides(const Box& box) {
  const float maxAdj = 50000 * box.h / box.ss;
  const float y1 = box.ss * pin(0, box.adjust(0), maxAdj) / 100000;
  const float dy1 = y1 * cos45;
  return {y1, box.w * cos45, y1 - dy1, box.h + dy1 - y1};
}

// Here y1 is the vertical radius of all four arcs, and y3 is the height of the brace's point.
struct BraceGuides {
  float y1;
  float y3;
  float dx1;
  float it;
  float ib;
};

// Two arcs, each y1 high, must fit between the point and the nearer end, so y1 is limited to half
// that distance. With h = 200, ss = 100 and a2 = 25000, y3 is 50, q3 is 12500, the limit is 25000
// and y1 is at most 25. The second adjust value has to be pinned first, since the limit of the
// first depends on it.
BraceGuides braceGuides(const Box& box) {
  const float a2 = pin(0, box.adjust(1), 100000);
  const float q3 = std::min(100000 - a2, a2) * 0.5f;
  const float maxAdj1 = q3 * box.h / box.ss;
  const float y1 = box.ss * pin(0, box.adjust(0), maxAdj1) / 100000;
  const float dy1 = y1 * cos45;
  return {y1, box.h * a2 / 100000, box.w * 0.5f * cos45, y1 - dy1, box.h + dy1 - y1};
}

/// The guides of the tab shapes: the tab's size from the box's diagonal.
struct TabGuides {
  float dx;
  float x1;
  float y1;
};

// Also sets the figure's text rectangle, so callers do not. A 300 by 400 box has a diagonal of
// 500, which gives dx = 25, x1 = 275 and y1 = 375.
TabGuides tabGuides(const Box& box, Figure& figure) {
  const float dx = std::sqrt(box.w * box.w + box.h * box.h) / 20;
  const TabGuides tabs{dx, box.w - dx, box.h - dx};
  figure.text(dx, dx, tabs.x1, tabs.y1);
  return tabs;
}

/// Tabs are filled together, then outlined one by one.
void tabs(Figure& figure, std::initializer_list<Path> corners) {
  figure.pass(PathFillMode::Norm, false, std::vector<Path>(corners));
  for (const Path& corner : corners) figure.stroke(corner);
}

}  // namespace

void BracketPairShape::define(const Box& box, Figure& figure) const {
  const float x1 = box.ss * pin(0, box.adjust(0), 50000) / 100000;
  const float x2 = box.w - x1;
  const float y2 = box.h - x1;
  // 0.29289 is 1 - cos 45°, which puts the text's corners on the midpoints of the corner arcs.
  const float il = x1 * 29289 / 100000;
  Path fill;
  fill.moveTo({0, x1})
      .arcTo(x1, x1, radian::cd2, radian::cd4)
      .lineTo({x2, 0})
      .arcTo(x1, x1, radian::threeCd4, radian::cd4)
      .lineTo({box.r, y2})
      .arcTo(x1, x1, 0, radian::cd4)
      .lineTo({x1, box.b})
      .arcTo(x1, x1, radian::cd4, radian::cd4)
      .close();
  Path brackets;
  brackets.moveTo({x1, box.b})
      .arcTo(x1, x1, radian::cd4, radian::cd4)
      .lineTo({0, x1})
      .arcTo(x1, x1, radian::cd2, radian::cd4);
  // This second moveTo leaves the top edge out of the outline; the fill path has a line there.
  brackets.moveTo({x2, 0})
      .arcTo(x1, x1, radian::threeCd4, radian::cd4)
      .lineTo({box.r, y2})
      .arcTo(x1, x1, 0, radian::cd4);
  figure.fill(fill);
  figure.stroke(brackets);
  figure.text(il, il, box.w - il, box.h - il);
}

void BracePairShape::define(const Box& box, Figure& figure) const {
  // The limit of 25000 keeps x1 within a quarter of the shorter side, so the four arcs stacked
  // along each brace fit the height and the two braces cannot cross.
  const float a = pin(0, box.adjust(0), 25000);
  const float x1 = box.ss * a / 100000;
  const float x2 = box.ss * a / 50000;
  const float x3 = box.w - x2;
  const float x4 = box.w - x1;
  const float y2 = box.h * 0.5f - x1;
  const float y3 = box.h * 0.5f + x1;
  const float y4 = box.h - x1;
  const float it = x1 * 29289 / 100000;
  const float il = x1 + it;
  // Runs from the bottom end up to {x2, 0}. The negative sweeps bend the curve outwards to the
  // point at x = 0, half way up.
  auto left = [&](Path& path) -> Path& {
    return path.moveTo({x2, box.b})
        .arcTo(x1, x1, radian::cd4, radian::cd4)
        .lineTo({x1, y3})
        .arcTo(x1, x1, 0, -radian::cd4)
        .arcTo(x1, x1, radian::cd4, -radian::cd4)
        .lineTo({x1, x1})
        .arcTo(x1, x1, radian::cd2, radian::cd4);
  };
  // Has no moveTo of its own: the caller must have brought the path to {x3, 0}. A lineTo there
  // joins the braces along the top for the fill, while a moveTo keeps them apart for the outline.
  auto right = [&](Path& path) -> Path& {
    return path.arcTo(x1, x1, radian::threeCd4, radian::cd4)
        .lineTo({x4, y2})
        .arcTo(x1, x1, radian::cd2, -radian::cd4)
        .arcTo(x1, x1, radian::threeCd4, -radian::cd4)
        .lineTo({x4, y4})
        .arcTo(x1, x1, 0, radian::cd4);
  };
  Path fill;
  right(left(fill).lineTo({x3, 0})).close();
  Path braces;
  right(left(braces).moveTo({x3, 0}));
  figure.fill(fill);
  figure.stroke(braces);
  figure.text(il, il, box.w - il, box.h - it);
}

void LeftBracketShape::define(const Box& box, Figure& figure) const {
  const BracketGuides g = bracketGuides(box);
  Path curve;
  // The horizontal radius is the full width, so the arcs run from the right edge to the straight
  // part at x = 0.
  curve.moveTo({box.r, box.b})
      .arcTo(box.r, g.y1, radian::cd4, radian::cd4)
      .lineTo({0, g.y1})
      .arcTo(box.r, g.y1, radian::cd2, radian::cd4);
  openCurve(figure, curve);
  figure.text(box.w - g.dx1, g.it, box.r, g.ib);
}

void RightBracketShape::define(const Box& box, Figure& figure) const {
  const BracketGuides g = bracketGuides(box);
  Path curve;
  curve.moveTo({0, 0})
      .arcTo(box.r, g.y1, radian::threeCd4, radian::cd4)
      .lineTo({box.r, box.h - g.y1})
      .arcTo(box.r, g.y1, 0, radian::cd4);
  openCurve(figure, curve);
  figure.text(0, g.it, 0 + g.dx1, g.ib);
}

void LeftBraceShape::define(const Box& box, Figure& figure) const {
  const BraceGuides g = braceGuides(box);
  // The radius is the same integer as the x of the straight parts, so the two middle arcs are
  // centred on x = 0 and meet on the left edge. In a box 101 wide both are 50, where w * 0.5 would
  // be 50.5.
  const float rx = static_cast<float>(box.hc);
  Path curve;
  curve.moveTo({box.r, box.b})
      .arcTo(rx, g.y1, radian::cd4, radian::cd4)
      .lineTo({box.hc, g.y3 + g.y1})
      .arcTo(rx, g.y1, 0, -radian::cd4)
      .arcTo(rx, g.y1, radian::cd4, -radian::cd4)
      .lineTo({box.hc, g.y1})
      .arcTo(rx, g.y1, radian::cd2, radian::cd4);
  openCurve(figure, curve);
  figure.text(box.w - g.dx1, g.it, box.r, g.ib);
}

void RightBraceShape::define(const Box& box, Figure& figure) const {
  const BraceGuides g = braceGuides(box);
  const float rx = static_cast<float>(box.hc);
  Path curve;
  // Runs top to bottom, with the middle arcs centred to the right of the straight parts so that
  // the point faces right.
  curve.moveTo({0, 0})
      .arcTo(rx, g.y1, radian::threeCd4, radian::cd4)
      .lineTo({box.hc, g.y3 - g.y1})
      .arcTo(rx, g.y1, radian::cd2, -radian::cd4)
      .arcTo(rx, g.y1, radian::threeCd4, -radian::cd4)
      .lineTo({box.hc, box.h - g.y1})
      .arcTo(rx, g.y1, 0, radian::cd4);
  openCurve(figure, curve);
  figure.text(0, g.it, 0 + g.dx1, g.ib);
}

void PlaqueShape::define(const Box& box, Figure& figure) const {
  const float x1 = box.ss * pin(0, box.adjust(0), 50000) / 100000;
  // The arcs are centred on the box's corners and cut into it, so their midpoints lie x1 * cos 45°
  // from the edges. An x1 of 20 insets the text by about 14.1.
  const float il = x1 * 70711 / 100000;
  Path path;
  path.moveTo({0, x1})
      .arcTo(x1, x1, radian::cd4, -radian::cd4)
      .lineTo({box.w - x1, 0})
      .arcTo(x1, x1, radian::cd2, -radian::cd4)
      .lineTo({box.r, box.h - x1})
      .arcTo(x1, x1, radian::threeCd4, -radian::cd4)
      .lineTo({x1, box.b})
      .arcTo(x1, x1, 0, -radian::cd4)
      .close();
  figure.solid(path);
  figure.text(il, il, box.w - il, box.h - il);
}

void CornerTabsShape::define(const Box& box, Figure& figure) const {
  const TabGuides t = tabGuides(box, figure);
  tabs(figure,
       {polygon({{0, 0}, {t.dx, 0}, {0, t.dx}}), polygon({{0, t.y1}, {t.dx, box.b}, {0, box.b}}),
        polygon({{t.x1, 0}, {box.r, 0}, {box.r, t.dx}}), polygon({{box.r, t.y1}, {box.r, box.b}, {t.x1, box.b}})});
}

void PlaqueTabsShape::define(const Box& box, Figure& figure) const {
  const TabGuides t = tabGuides(box, figure);
  Path topLeft, bottomLeft, topRight, bottomRight;
  // Each tab is a quarter disc centred on its box corner, with radius dx. The start angles differ
  // because the arcs begin at different sides of those corners.
  topLeft.moveTo({0, 0}).lineTo({t.dx, 0}).arcTo(t.dx, t.dx, 0, radian::cd4).close();
  bottomLeft.moveTo({0, t.y1}).arcTo(t.dx, t.dx, radian::threeCd4, radian::cd4).lineTo({0, box.b}).close();
  topRight.moveTo({box.r, 0}).lineTo({box.r, t.dx}).arcTo(t.dx, t.dx, radian::cd4, radian::cd4).close();
  bottomRight.moveTo({t.x1, box.b}).arcTo(t.dx, t.dx, radian::cd2, radian::cd4).lineTo({box.r, box.b}).close();
  tabs(figure, {topLeft, bottomLeft, topRight, bottomRight});
}

void SquareTabsShape::define(const Box& box, Figure& figure) const {
  const TabGuides t = tabGuides(box, figure);
  tabs(figure, {polygon({{0, 0}, {t.dx, 0}, {t.dx, t.dx}, {0, t.dx}}),
                polygon({{0, t.y1}, {t.dx, t.y1}, {t.dx, box.b}, {0, box.b}}),
                polygon({{t.x1, 0}, {box.r, 0}, {box.r, t.dx}, {t.x1, t.dx}}),
                polygon({{t.x1, t.y1}, {box.r, t.y1}, {box.r, box.b}, {t.x1, box.b}})});
}

std::span<const ShapeFactoryEntry> bracketShapeEntries() {
  // The returned span refers to this array, so it must stay static to outlive the call.
  static constexpr ShapeFactoryEntry entries[] = {
      {870, makeShape<LeftBraceShape>},   {871, makeShape<RightBraceShape>},   {872, makeShape<BracePairShape>},
      {873, makeShape<LeftBracketShape>}, {874, makeShape<RightBracketShape>}, {875, makeShape<BracketPairShape>},
      {949, makeShape<PlaqueShape>},      {993, makeShape<CornerTabsShape>},   {1002, makeShape<PlaqueTabsShape>},
      {1003, makeShape<SquareTabsShape>},
  };
  return entries;
}

}  // namespace smartarttovect
