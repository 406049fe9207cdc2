#include "garvel/component/smartarttovect/shapes/ActionButtonShapes.h"

#include <functional>
#include <initializer_list>
#include <vector>

namespace smartarttovect {
namespace {

// Every button draws in the same passes: the face, filled without the pen, holding the face rectangle with the
// icon's own sub-paths and then, once more, the sub-paths of each overlay (so that the face colour lies under every
// overlay whatever the fill rule); each overlay without the pen; the icon's outline with the pen; and last the frame.
// The guides keep the names of the preset geometries, so that each button reads against its standard definition.

/// Writes sub-paths into a path.
using SubPaths = std::function<void(Path&)>;

struct Overlay {
  PathFillMode mode;
  SubPaths subPaths;
};

void faceRectangle(Path& path, const Box& box) {
  path.subPath({{0, 0}, {box.r, 0}, {box.r, box.b}, {0, box.b}}).close();
}

Path pathOf(const SubPaths& subPaths) {
  Path path;
  subPaths(path);
  return path;
}

void iconButton(const Box& box, Figure& figure, const SubPaths& icon, std::initializer_list<Overlay> overlays,
                const SubPaths& outline) {
  std::vector<Path> face{pathOf([&](Path& path) {
    faceRectangle(path, box);
    icon(path);
  })};
  for (const Overlay& overlay : overlays) face.push_back(pathOf(overlay.subPaths));
  figure.pass(PathFillMode::Norm, false, std::move(face));
  for (const Overlay& overlay : overlays) figure.fill(pathOf(overlay.subPaths), overlay.mode);
  figure.stroke(pathOf(outline));
  figure.stroke(pathOf([&](Path& path) { faceRectangle(path, box); }));
  figure.text(0, 0, box.w, box.h);
}

/// The icon square that every icon button opens with: side g13 = 3/4 of the shorter side, centred in the box,
/// from (g11, g9) to (g12, g10). dx2 is half its side.
struct IconSquare {
  explicit IconSquare(const Box& box)
      : dx2(box.ss * 3 / 8),
        g9(box.h * 0.5f - dx2),
        g10(box.h * 0.5f + dx2),
        g11(box.w * 0.5f - dx2),
        g12(box.w * 0.5f + dx2),
        g13(box.ss * 3 / 4) {}

  float dx2, g9, g10, g11, g12, g13;
};

/// A triangle (tip, base corner, base corner) as a closed sub-path.
SubPaths triangle(Point a, Point b, Point c) {
  return [=](Path& path) { path.subPath({a, b, c}).close(); };
}

void arrowHeadButton(const Box& box, Figure& figure, const SubPaths& head, const SubPaths& outline) {
  iconButton(box, figure, head, {{PathFillMode::Darken, head}}, outline);
}

}  // namespace

void ActionButtonBackPreviousShape::define(const Box& box, Figure& figure) const {
  const IconSquare s(box);
  const SubPaths head = triangle({s.g11, box.vc}, {s.g12, s.g9}, {s.g12, s.g10});
  arrowHeadButton(box, figure, head, head);
}

void ActionButtonForwardNextShape::define(const Box& box, Figure& figure) const {
  const IconSquare s(box);
  arrowHeadButton(box, figure, triangle({s.g12, box.vc}, {s.g11, s.g9}, {s.g11, s.g10}),
                  triangle({s.g12, box.vc}, {s.g11, s.g10}, {s.g11, s.g9}));
}

namespace {

/// A triangle pointing at a bar: the bar spans columns barFrom to barTo, the triangle's tip is at column tip and
/// its base at column base. The outline traces one of the two the other way round, as the preset does.
void triangleAndBarButton(const Box& box, Figure& figure, const IconSquare& s, float tip, float base, float barFrom,
                          float barTo, bool reverseTriangle) {
  const SubPaths icon = [=](Path& path) {
    path.subPath({{tip, box.vc}, {base, s.g9}, {base, s.g10}}).close();
    path.subPath({{barFrom, s.g9}, {barTo, s.g9}, {barTo, s.g10}, {barFrom, s.g10}}).close();
  };
  const SubPaths outline = [=](Path& path) {
    if (reverseTriangle) {
      path.subPath({{tip, box.vc}, {base, s.g10}, {base, s.g9}}).close();
      path.subPath({{barFrom, s.g9}, {barTo, s.g9}, {barTo, s.g10}, {barFrom, s.g10}}).close();
    } else {
      path.subPath({{tip, box.vc}, {base, s.g9}, {base, s.g10}}).close();
      path.subPath({{barFrom, s.g9}, {barFrom, s.g10}, {barTo, s.g10}, {barTo, s.g9}}).close();
    }
  };
  iconButton(box, figure, icon, {{PathFillMode::Darken, icon}}, outline);
}

}  // namespace

void ActionButtonBeginningShape::define(const Box& box, Figure& figure) const {
  const IconSquare s(box);
  const float g14 = s.g13 / 8;
  const float g15 = s.g13 / 4;
  const float g16 = s.g11 + g14;
  const float g17 = s.g11 + g15;
  triangleAndBarButton(box, figure, s, g17, s.g12, g16, s.g11, false);
}

void ActionButtonEndShape::define(const Box& box, Figure& figure) const {
  const IconSquare s(box);
  const float g14 = s.g13 * 3 / 4;
  const float g15 = s.g13 * 7 / 8;
  const float g16 = s.g11 + g14;
  const float g17 = s.g11 + g15;
  triangleAndBarButton(box, figure, s, g16, s.g11, g17, s.g12, true);
}

void ActionButtonHomeShape::define(const Box& box, Figure& figure) const {
  const IconSquare s(box);
  const float g13 = s.g13;
  const float g14 = g13 / 16, g15 = g13 / 8, g16 = g13 * 3 / 16, g17 = g13 * 5 / 16, g18 = g13 * 7 / 16;
  const float g19 = g13 * 9 / 16, g20 = g13 * 11 / 16, g21 = g13 * 3 / 4, g22 = g13 * 13 / 16, g23 = g13 * 7 / 8;
  // Heights: chimney top, chimney's lower left and lower right corners, door top.
  const float g24 = s.g9 + g14, g25 = s.g9 + g16, g26 = s.g9 + g17, g27 = s.g9 + g21;
  // Columns: body left, door left, door right, chimney left, chimney right, body right.
  const float g28 = s.g11 + g15, g29 = s.g11 + g18, g30 = s.g11 + g19, g31 = s.g11 + g20, g32 = s.g11 + g22,
              g33 = s.g11 + g23;
  const int hc = box.hc, vc = box.vc;

  const SubPaths silhouette = [=](Path& path) {
    path.subPath({{hc, s.g9},
                  {s.g11, vc},
                  {g28, vc},
                  {g28, s.g10},
                  {g33, s.g10},
                  {g33, vc},
                  {s.g12, vc},
                  {g32, g26},
                  {g32, g24},
                  {g31, g24},
                  {g31, g25}})
        .close();
  };
  const SubPaths chimneyAndBody = [=](Path& path) {
    path.subPath({{g32, g26}, {g32, g24}, {g31, g24}, {g31, g25}}).close();
    path.subPath({{g28, vc}, {g28, s.g10}, {g29, s.g10}, {g29, g27}, {g30, g27}, {g30, s.g10}, {g33, s.g10}, {g33, vc}})
        .close();
  };
  const SubPaths roofAndDoor = [=](Path& path) {
    path.subPath({{hc, s.g9}, {s.g11, vc}, {s.g12, vc}}).close();
    path.subPath({{g29, g27}, {g30, g27}, {g30, s.g10}, {g29, s.g10}}).close();
  };
  const SubPaths outline = [=](Path& path) {
    path.subPath({{hc, s.g9},
                  {g31, g25},
                  {g31, g24},
                  {g32, g24},
                  {g32, g26},
                  {s.g12, vc},
                  {g33, vc},
                  {g33, s.g10},
                  {g28, s.g10},
                  {g28, vc},
                  {s.g11, vc}})
        .close();
    path.subPath({{g31, g25}, {g32, g26}});                              // the chimney's base
    path.subPath({{g33, vc}, {g28, vc}});                                // the eaves
    path.subPath({{g29, s.g10}, {g29, g27}, {g30, g27}, {g30, s.g10}});  // the door, left open
  };
  iconButton(box, figure, silhouette, {{PathFillMode::DarkenLess, chimneyAndBody}, {PathFillMode::Darken, roofAndDoor}},
             outline);
}

void ActionButtonInformationShape::define(const Box& box, Figure& figure) const {
  const IconSquare s(box);
  const float g13 = s.g13;
  const float g14 = g13 / 32, g15 = g13 * 5 / 16, g16 = 3 * g13 / 8, g17 = g13 * 13 / 32, g18 = g13 * 19 / 32;
  const float g19 = g13 * 11 / 16, g20 = g13 * 13 / 16, g21 = g13 * 7 / 8;
  const float g22 = s.g9 + g14, g23 = s.g9 + g15, g24 = s.g9 + g16, g25 = s.g9 + g20, g26 = s.g9 + g21;
  const float g27 = s.g11 + g15, g28 = s.g11 + g17, g29 = s.g11 + g18, g30 = s.g11 + g19;
  const float g31 = 3 * g13 / 32;  // the dot's radius
  const int hc = box.hc;

  // Circles start at their top and run clockwise on screen; the dot is never closed, as a stem follows at once.
  const auto disc = [=](Path& path) {
    path.moveTo({hc, s.g9}).arcTo(s.dx2, s.dx2, radian::threeCd4, radian::full).close();
  };
  const auto dot = [=](Path& path) { path.moveTo({hc, g22}).arcTo(g31, g31, radian::threeCd4, radian::full); };
  const auto stemDown = [=](Path& path) {
    path.subPath({{g27, g23},
                  {g27, g24},
                  {g28, g24},
                  {g28, g25},
                  {g27, g25},
                  {g27, g26},
                  {g30, g26},
                  {g30, g25},
                  {g29, g25},
                  {g29, g23}})
        .close();
  };
  const auto stemRight = [=](Path& path) {
    path.subPath({{g27, g23},
                  {g29, g23},
                  {g29, g25},
                  {g30, g25},
                  {g30, g26},
                  {g27, g26},
                  {g27, g25},
                  {g28, g25},
                  {g28, g24},
                  {g27, g24}})
        .close();
  };
  iconButton(box, figure, disc,
             {{PathFillMode::Darken,
               [=](Path& path) {
                 disc(path);
                 dot(path);
                 stemDown(path);
               }},
              {PathFillMode::Lighten,
               [=](Path& path) {
                 dot(path);
                 stemRight(path);
               }}},
             [=](Path& path) {
               disc(path);
               dot(path);
               stemRight(path);
             });
}

void ActionButtonReturnShape::define(const Box& box, Figure& figure) const {
  const IconSquare s(box);
  const float g13 = s.g13;
  const float g14 = g13 * 7 / 8, g15 = g13 * 3 / 4, g16 = g13 * 5 / 8, g17 = g13 * 3 / 8, g18 = g13 / 4;
  // Heights: the bottom of the inner bend, where both bends begin, the leg tops and the arrowhead's base.
  const float g19 = s.g9 + g15, g20 = s.g9 + g16, g21 = s.g9 + g18;
  // Columns: the right leg's outer edge, the arrowhead's tip, the right leg's inner edge, the bends' straight
  // pieces, the left leg's inner edge.
  const float g22 = s.g11 + g14, g23 = s.g11 + g15, g24 = s.g11 + g16, g25 = s.g11 + g17, g26 = s.g11 + g18;
  const float g27 = g13 / 8;  // the inner bend's radius; g17 is the outer one
  const int hc = box.hc;
  const float down = radian::cd4, left = radian::cd2;

  const SubPaths arrow = [=](Path& path) {
    path.moveTo({s.g12, g21}).lineTo({{g23, s.g9}, {hc, g21}, {g24, g21}, {g24, g20}});
    path.arcTo(g27, g27, 0, down).lineTo({g25, g19}).arcTo(g27, g27, down, down);
    path.lineTo({{g26, g21}, {s.g11, g21}, {s.g11, g20}});
    path.arcTo(g17, g17, left, -down).lineTo({hc, s.g10}).arcTo(g17, g17, down, -down);
    path.lineTo({g22, g21}).close();
  };
  const SubPaths outline = [=](Path& path) {
    path.moveTo({s.g12, g21}).lineTo({{g22, g21}, {g22, g20}});
    path.arcTo(g17, g17, 0, down).lineTo({g25, s.g10}).arcTo(g17, g17, down, down);
    path.lineTo({{s.g11, g21}, {g26, g21}, {g26, g20}});
    path.arcTo(g27, g27, left, -down).lineTo({hc, g19}).arcTo(g27, g27, down, -down);
    path.lineTo({{g24, g21}, {hc, g21}, {g23, s.g9}}).close();
  };
  iconButton(box, figure, arrow, {{PathFillMode::Darken, arrow}}, outline);
}

void ActionButtonMovieShape::define(const Box& box, Figure& figure) const {
  const IconSquare s(box);
  const float g13 = s.g13;
  // The camera's outline in the preset's own 21600ths of the icon square.
  const auto at = [g13](float share) { return g13 * share / 21600; };
  const float g31 = s.g11 + at(1455), g32 = s.g11 + at(1905), g33 = s.g11 + at(2325), g34 = s.g11 + at(16155);
  const float g35 = s.g11 + at(17010), g36 = s.g11 + at(19335), g37 = s.g11 + at(19725), g38 = s.g11 + at(20595);
  const float g39 = s.g9 + at(5280), g40 = s.g9 + at(5730), g41 = s.g9 + at(6630), g42 = s.g9 + at(7492);
  const float g43 = s.g9 + at(9067), g44 = s.g9 + at(9555), g45 = s.g9 + at(13342), g46 = s.g9 + at(14580);
  const float g47 = s.g9 + at(15592);
  const Point ring[] = {{s.g11, g39}, {s.g11, g44}, {g31, g44}, {g32, g43},   {g33, g43},   {g33, g47}, {g35, g47},
                        {g35, g45},   {g36, g45},   {g38, g46}, {s.g12, g46}, {s.g12, g41}, {g38, g41}, {g37, g42},
                        {g35, g42},   {g35, g41},   {g34, g40}, {g32, g40},   {g31, g39}};

  const SubPaths camera = [=](Path& path) {
    path.moveTo(ring[0]);
    for (const Point& vertex : std::span(ring).subspan(1)) path.lineTo(vertex);
    path.close();
  };
  const SubPaths outline = [=](Path& path) {
    path.moveTo(ring[0]);
    for (auto vertex = std::rbegin(ring); vertex != std::rend(ring) - 1; ++vertex) path.lineTo(*vertex);
    path.close();
  };
  iconButton(box, figure, camera, {{PathFillMode::Darken, camera}}, outline);
}

void ActionButtonDocumentShape::define(const Box& box, Figure& figure) const {
  const IconSquare s(box);
  // The sheet is narrower than the icon square: 9/16 of the shorter side across.
  const float dx1 = box.ss * 9 / 32;
  const float g11 = box.w * 0.5f - dx1, g12 = box.w * 0.5f + dx1;
  const float g13 = box.ss * 3 / 16;  // the folded corner's side
  const float g14 = g12 - g13, g15 = s.g9 + g13;

  const SubPaths sheet = [=](Path& path) {
    path.subPath({{g11, s.g9}, {g14, s.g9}, {g12, g15}, {g12, s.g10}, {g11, s.g10}}).close();
  };
  const SubPaths body = [=](Path& path) {
    path.subPath({{g11, s.g9}, {g14, s.g9}, {g14, g15}, {g12, g15}, {g12, s.g10}, {g11, s.g10}}).close();
  };
  const SubPaths flap = triangle({g14, s.g9}, {g14, g15}, {g12, g15});
  iconButton(box, figure, sheet, {{PathFillMode::DarkenLess, body}, {PathFillMode::Darken, flap}}, [=](Path& path) {
    sheet(path);
    path.subPath({{g12, g15}, {g14, g15}, {g14, s.g9}});  // the fold, left open
  });
}

void ActionButtonSoundShape::define(const Box& box, Figure& figure) const {
  const IconSquare s(box);
  const float g13 = s.g13;
  const float g14 = g13 / 8, g15 = g13 * 5 / 16, g16 = g13 * 5 / 8, g17 = g13 * 11 / 16, g18 = 3 * g13 / 4;
  const float g19 = g13 * 7 / 8;
  const float g20 = s.g9 + g14, g21 = s.g9 + g15, g22 = s.g9 + g17, g23 = s.g9 + g19;
  const float g24 = s.g11 + g15, g25 = s.g11 + g16, g26 = s.g11 + g18;
  const int vc = box.vc;

  const SubPaths speaker = [=](Path& path) {
    path.subPath({{s.g11, g21}, {s.g11, g22}, {g24, g22}, {g25, s.g10}, {g25, s.g9}, {g24, g21}}).close();
  };
  iconButton(box, figure, speaker, {{PathFillMode::Darken, speaker}}, [=](Path& path) {
    path.subPath({{s.g11, g21}, {g24, g21}, {g25, s.g9}, {g25, s.g10}, {g24, g22}, {s.g11, g22}}).close();
    path.subPath({{g26, g21}, {s.g12, g20}});  // the sound lines: rising, level, falling
    path.subPath({{g26, vc}, {s.g12, vc}});
    path.subPath({{g26, g22}, {s.g12, g23}});
  });
}

void ActionButtonHelpShape::define(const Box& box, Figure& figure) const {
  const IconSquare s(box);
  const float g13 = s.g13;
  // Radii of the hook's arcs.
  const float g14 = g13 / 7, g15 = 3 * g13 / 14, g16 = (g13 + g13) / 7, g41 = g13 / 14, g42 = 3 * g13 / 28;
  const float g19 = 3 * g13 / 7, g20 = g13 * 4 / 7, g21 = g13 * 17 / 28, g23 = g13 * 21 / 28, g24 = g13 * 11 / 14;
  const float g27 = s.g9 + g16, g29 = s.g9 + g21, g30 = s.g9 + g23, g31 = s.g9 + g24;
  const float g33 = s.g11 + g15, g36 = s.g11 + g19, g37 = s.g11 + g20;
  const int hc = box.hc;
  const float quarter = radian::cd4, half = radian::cd2;

  // Most arcs go on from where the flattening of the one before ended.
  const SubPaths questionMark = [=](Path& path) {
    path.moveTo({g33, g27}).arcTo(g16, g16, half, half);
    path.arcTo(g14, g15, 0, quarter).arcTo(g41, g42, radian::threeCd4, -quarter);
    path.lineTo({{g37, g30}, {g36, g30}, {g36, g29}});
    path.arcTo(g14, g15, half, quarter).arcTo(g41, g42, quarter, -quarter).arcTo(g14, g14, 0, -half);
    path.close();
  };
  const SubPaths sign = [=](Path& path) {
    questionMark(path);
    path.moveTo({hc, g31}).arcTo(g42, g42, radian::threeCd4, radian::full).close();
  };
  iconButton(box, figure, sign, {{PathFillMode::Darken, sign}}, sign);
}

void ActionButtonBlankShape::define(const Box& box, Figure& figure) const {
  Path face;
  faceRectangle(face, box);
  figure.fill(face);
  figure.stroke(std::move(face));
  figure.text(0, 0, box.w, box.h);
}

std::span<const ShapeFactoryEntry> actionButtonShapeEntries() {
  static constexpr ShapeFactoryEntry entries[] = {
      {928, makeShape<ActionButtonBackPreviousShape>}, {929, makeShape<ActionButtonForwardNextShape>},
      {930, makeShape<ActionButtonBeginningShape>},    {931, makeShape<ActionButtonEndShape>},
      {932, makeShape<ActionButtonHomeShape>},         {933, makeShape<ActionButtonInformationShape>},
      {934, makeShape<ActionButtonReturnShape>},       {935, makeShape<ActionButtonMovieShape>},
      {936, makeShape<ActionButtonDocumentShape>},     {937, makeShape<ActionButtonSoundShape>},
      {938, makeShape<ActionButtonHelpShape>},         {939, makeShape<ActionButtonBlankShape>},
  };
  return entries;
}

}  // namespace smartarttovect
