/*
 * Turns a box and, for some shapes, one adjust value into fill passes, stroke passes and a text
 * rectangle, all handed to the Figure that `define` receives. Passes are painted in the order they
 * are added, so plain fills come first, shaded faces over them and separate lines last. Most
 * shapes compute their points in box units; the cloud and the chart marks use a fixed path space
 * that is scaled to the box when drawn. The table at the end gives the factory a maker for each
 * shape number.
 */
#include "garvel/component/smartarttovect/shapes/SolidShapes.h"

namespace smartarttovect {
namespace {

/// An arc of the cloud: radii, and start and sweep in 60000ths of a degree.
struct CloudArc {
  int radiusX;
  int radiusY;
  double start;
  double sweep;
};

constexpr Point cloudStart{3900, 14370};

// Each arc starts where the one before it ended, so the order matters and a changed entry shifts
// every arc after it. The first starts at -11429249 / 60000, about -190.5 degrees, and sweeps
// about 123.8.
constexpr CloudArc cloudArcs[] = {
    {6753, 9190, -11429249, 7426832}, {5333, 7267, -8646143, 5396714},  {4365, 5945, -8748475, 5983381},
    {4857, 6595, -7859164, 7034504},  {5333, 7273, -4722533, 6541615},  {6775, 9220, -2776035, 7816140},
    {5785, 7867, 37501, 6842000},     {6752, 9215, 1347096, 6910353},   {7720, 10543, 3974558, 4542661},
    {4360, 5918, -16496525, 8804134}, {4345, 5945, -14809710, 9151131},
};

struct CloudCurl {
  Point from;
  CloudArc arc;
};

// Each curl has its own start point, so unlike the outline's arcs these entries do not depend on
// one another.
constexpr CloudCurl cloudCurlArcs[] = {
    {{4693, 26177}, {4345, 5945, 5204520, 1585770}},   {{6928, 34899}, {4360, 5918, 4416628, 686848}},
    {{16478, 39090}, {6752, 9215, 8257449, 844866}},   {{28827, 34751}, {6752, 9215, 387196, 959901}},
    {{34129, 22954}, {5785, 7867, -4217541, 4255042}}, {{41798, 15354}, {5333, 7273, 1819082, 1665090}},
    {{38324, 5426}, {4857, 6595, -824660, 891534}},    {{29078, 3952}, {4857, 6595, -8950887, 1091722}},
    {{22141, 4720}, {4365, 5945, -9809656, 1061181}},  {{14000, 5192}, {6753, 9190, -4002417, 739161}},
    {{4127, 15789}, {6753, 9190, 9459261, 711490}},
};

Path& cloudArc(Path& path, const CloudArc& arc) {
  return path.arcTo(static_cast<float>(arc.radiusX), static_cast<float>(arc.radiusY), constantRadians(arc.start),
                    constantRadians(arc.sweep));
}

/// A chart mark: its square filled, then its lines over it, in a space of 10000 by 10000.
void chartMark(const Box& box, Figure& figure, std::initializer_list<std::pair<Point, Point>> lines) {
  // On a box 300 wide, a point at x 5000 lands at 5000 * 300 / 10000 = 150, so the marks stretch
  // with the box.
  constexpr int space = 10000;
  Path square(space, space);
  square.subPath({{0, 0}, {0, space}, {space, space}, {space, 0}}).close();
  Path strokes(space, space);
  for (const auto& [from, to] : lines) strokes.subPath({from, to});
  figure.fill(square);
  figure.stroke(strokes);
  figure.text(0, 0, box.r, box.b);
}

}  // namespace

Path cloudOutline() {
  Path path(cloudSpace, cloudSpace);
  path.moveTo(cloudStart);
  for (const CloudArc& arc : cloudArcs) cloudArc(path, arc);
  path.close();
  return path;
}

Path cloudCurls() {
  Path path(cloudSpace, cloudSpace);
  // `moveTo` starts a new sub-path for each curl, and none is closed, as a closing line would show
  // as a chord.
  for (const CloudCurl& curl : cloudCurlArcs) cloudArc(path.moveTo(curl.from), curl.arc);
  return path;
}

void BevelShape::define(const Box& box, Figure& figure) const {
  // Limiting the value to 50000 keeps the rim within half of `box.ss`. With a 400 by 200 box,
  // `box.ss` 200 and a value of 12500, x1 is 25, x2 375 and y2 175.
  const float x1 = box.ss * pin(0, box.adjust(0), 50000) / 100000;
  const float x2 = box.w - x1;
  const float y2 = box.h - x1;
  const Point topLeft{0, 0}, topRight{box.r, 0}, bottomRight{box.r, box.b}, bottomLeft{0, box.b};
  const Point innerTopLeft{x1, x1}, innerTopRight{x2, x1}, innerBottomRight{x2, y2}, innerBottomLeft{x1, y2};
  const Path top = polygon({topLeft, topRight, innerTopRight, innerTopLeft});
  const Path bottom = polygon({bottomLeft, innerBottomLeft, innerBottomRight, bottomRight});
  const Path left = polygon({topLeft, innerTopLeft, innerBottomLeft, bottomLeft});
  const Path right = polygon({topRight, bottomRight, innerBottomRight, innerTopRight});
  const Path centre = polygon({innerTopLeft, innerTopRight, innerBottomRight, innerBottomLeft});
  figure.pass(PathFillMode::Norm, false, {centre, top, bottom, left, right});
  // The four rim faces get different overlays. When overlays are opaque mixes, a fill channel of
  // 100 becomes 161 on the left, 129 on top, 80 at the bottom and 59 on the right.
  figure.fill(top, PathFillMode::LightenLess);
  figure.fill(bottom, PathFillMode::DarkenLess);
  figure.fill(left, PathFillMode::Lighten);
  figure.fill(right, PathFillMode::Darken);
  // One path holds both frames and the four corner joints, stroked after the overlays so that no
  // face covers an edge.
  Path lines = polygon({topLeft, topRight, bottomRight, bottomLeft});
  lines.subPath({innerTopLeft, innerTopRight, innerBottomRight, innerBottomLeft}).close();
  lines.subPath({topLeft, innerTopLeft});
  lines.subPath({bottomLeft, innerBottomLeft});
  lines.subPath({topRight, innerTopRight});
  lines.subPath({bottomRight, innerBottomRight});
  figure.stroke(lines);
  figure.text(x1, x1, x2, y2);
}

void CubeShape::define(const Box& box, Figure& figure) const {
  const float y1 = box.ss * pin(0, box.adjust(0), 100000) / 100000;
  const float y4 = box.h - y1;
  const float x4 = box.w - y1;
  Path outline = polygon({{0, y1}, {y1, 0}, {box.r, 0}, {box.r, y4}, {x4, box.b}, {0, box.b}});
  // The whole silhouette takes the plain fill; the front face gets no overlay and keeps that
  // colour.
  figure.fill(outline);
  figure.fill(polygon({{x4, y1}, {box.r, 0}, {box.r, y4}, {x4, box.b}}), PathFillMode::DarkenLess);
  figure.fill(polygon({{0, y1}, {y1, 0}, {box.r, 0}, {x4, y1}}), PathFillMode::LightenLess);
  // The inner edges, needed only for the stroke, meet at the front face's top right corner (x4,
  // y1).
  outline.subPath({{0, y1}, {x4, y1}, {box.r, 0}});
  outline.subPath({{x4, y1}, {x4, box.b}});
  figure.stroke(outline);
  figure.text(0, y1, x4, box.b);
}

void CanShape::define(const Box& box, Figure& figure) const {
  // The limit grows with the height so that y1 never exceeds a quarter of it. For height 300 and
  // `box.ss` 100 it is 150000, and y1 is at most 100 * 150000 / 200000 = 75.
  const float maxAdj = box.h * 50000 / box.ss;
  const float y1 = box.ss * pin(0, box.adjust(0), maxAdj) / 200000;
  const float y3 = box.h - y1;
  const float rx = static_cast<float>(box.hc);
  Path top;
  top.moveTo({0, y1}).arcTo(rx, y1, radian::cd2, radian::cd2).arcTo(rx, y1, 0, radian::cd2).close();
  Path body;
  // The negative sweep follows the lid's front rim, so body and lid meet along that curve without
  // overlapping.
  body.moveTo({0, y1})
      .arcTo(rx, y1, radian::cd2, -radian::cd2)
      .lineTo({box.r, y3})
      .arcTo(rx, y1, 0, radian::cd2)
      .close();
  figure.pass(PathFillMode::Norm, false, {body, top});
  figure.fill(top, PathFillMode::Lighten);
  Path outline;
  // A single stroke runs along the front rim, the back rim, down the right side, along the base
  // and up the left side, drawing each edge once.
  outline.moveTo({box.r, y1})
      .arcTo(rx, y1, 0, radian::cd2)
      .arcTo(rx, y1, radian::cd2, radian::cd2)
      .lineTo({box.r, y3})
      .arcTo(rx, y1, 0, radian::cd2)
      .lineTo({0, y1});
  figure.stroke(outline);
  // The lid's ellipse has its centre at y1 and a vertical radius of y1, so the text starts at its
  // lowest point, 2 * y1.
  figure.text(0, y1 + y1, box.r, y3);
}

void FoldedCornerShape::define(const Box& box, Figure& figure) const {
  const float dy2 = box.ss * pin(0, box.adjust(0), 50000) / 100000;
  const float dy1 = dy2 / 5;
  const float x1 = box.w - dy2;
  const float x2 = x1 + dy1;
  const float y2 = box.h - dy2;
  const float y1 = y2 + dy1;
  figure.fill(polygon({{0, 0}, {box.r, 0}, {box.r, y2}, {x2, y1}, {x1, box.b}, {0, box.b}}));
  const Path fold = polygon({{x1, box.b}, {x2, y1}, {box.r, y2}});
  // The sheet's polygon leaves the fold out, so the fold needs a plain fill of its own beneath the
  // overlay.
  figure.fill(fold);
  figure.fill(fold, PathFillMode::DarkenLess);
  // Traces the fold first, then the sheet's other edges. It stays open because closing it would
  // draw the crease from (box.r, y2) to (x1, box.b) twice.
  figure.stroke(
      polyline({{x1, box.b}, {x2, y1}, {box.r, y2}, {x1, box.b}, {0, box.b}, {0, 0}, {box.r, 0}, {box.r, y2}}));
  figure.text(0, 0, box.r, y2);
}

void DonutShape::define(const Box& box, Figure& figure) const {
  const float dr = box.ss * pin(0, box.adjust(0), 50000) / 100000;
  const float iwd2 = box.w * 0.5f - dr;
  const float ihd2 = box.h * 0.5f - dr;
  Path ring;
  inscribedEllipse(ring, box);
  // The inner ellipse must share the path with the outer one: under the alternate fill mode,
  // points inside both stay unfilled, which makes the hole. Each quarter starts at the angle where
  // the last one ended: 180, 90, 0, then 270 degrees.
  ring.moveTo({dr, box.vc})
      .arcTo(iwd2, ihd2, radian::cd2, -radian::cd4)
      .arcTo(iwd2, ihd2, radian::cd4, -radian::cd4)
      .arcTo(iwd2, ihd2, 0, -radian::cd4)
      .arcTo(iwd2, ihd2, radian::threeCd4, -radian::cd4)
      .close();
  figure.solid(ring);
  ellipseText(box, figure);
}

void CloudShape::define(const Box& box, Figure& figure) const {
  figure.solid(cloudOutline());
  figure.stroke(cloudCurls());
  figure.text(box.w * 2977 / 21600, box.h * 3262 / 21600, box.w * 17087 / 21600, box.h * 17337 / 21600);
}

void FunnelShape::define(const Box& box, Figure& figure) const {
  const float wd2 = box.w * 0.5f, hd4 = box.h * 0.25f;
  const float d = box.ss / 20;
  const float rw2 = wd2 - d;
  const float rh2 = hd4 - d;
  // Angles here are in 60000ths of a degree until `radians` converts them. The constants are the
  // cosine and sine of 8 degrees. In a 200 by 400 box both radii are 100, so da is 480000, and the
  // rim starts at 172 degrees and sweeps 196.
  const float da = at2(wd2 * 0.99026805f, hd4 * 0.1391731f);
  const float twoDa = da + da;
  const float stAng1 = 10800000 - da;
  const float swAng1 = twoDa + 10800000;
  const float swAng3 = 10800000 - twoDa;
  const float rw3 = wd2 * 0.25f;
  const float rh3 = hd4 * 0.25f;
  // The ellipse's radius in the direction of stAng1, which puts (x1, y1) on the curve where the
  // arc begins. With both radii 100 it is 100, giving a point near (1, 114).
  const float n1 = wd2 * hd4 / mod(cosOf(hd4, stAng1), sinOf(wd2, stAng1), 0);
  const float x1 = wd2 + cosOf(n1, stAng1);
  const float y1 = hd4 + sinOf(n1, stAng1);
  const float n3 = rw3 * rh3 / mod(cosOf(rh3, da), sinOf(rw3, da), 0);
  const float x3 = wd2 + cosOf(n3, da);
  // The spout's ellipse is centred rh3 above the bottom edge, so its lowest point touches the box.
  const float y2 = (box.h - rh3) + sinOf(n3, da);
  Path funnel;
  funnel.moveTo({x1, y1})
      .arcTo(box.hc, box.hd(4), radians(stAng1), radians(swAng1))
      .lineTo({x3, y2})
      .arcTo(rw3, rh3, radians(da), radians(swAng3))
      .close();
  // The mouth lies inside the rim and runs against the rim's direction, so it stays a hole under
  // both the alternate and the winding fill mode.
  funnel.moveTo({wd2 - rw2, box.hd(4)}).arcTo(rw2, rh2, radian::cd2, -radian::full).close();
  figure.solid(funnel);
  figure.text(0, 0, box.r, box.b);
}

void ChartPlusShape::define(const Box& box, Figure& figure) const {
  chartMark(box, figure, {{{5000, 0}, {5000, 10000}}, {{0, 5000}, {10000, 5000}}});
}

void ChartStarShape::define(const Box& box, Figure& figure) const {
  chartMark(box, figure, {{{0, 0}, {10000, 10000}}, {{0, 10000}, {10000, 0}}, {{5000, 0}, {5000, 10000}}});
}

void ChartXShape::define(const Box& box, Figure& figure) const {
  chartMark(box, figure, {{{0, 0}, {10000, 10000}}, {{0, 10000}, {10000, 0}}});
}

std::span<const ShapeFactoryEntry> solidShapeEntries() {
  // Static storage keeps the table alive after the return; the span only refers to it.
  static constexpr ShapeFactoryEntry entries[] = {
      {865, makeShape<CubeShape>},      {866, makeShape<BevelShape>},     {867, makeShape<FoldedCornerShape>},
      {910, makeShape<DonutShape>},     {921, makeShape<CloudShape>},     {950, makeShape<CanShape>},
      {990, makeShape<ChartPlusShape>}, {991, makeShape<ChartStarShape>}, {992, makeShape<ChartXShape>},
      {994, makeShape<FunnelShape>},
  };
  return entries;
}

}  // namespace smartarttovect
