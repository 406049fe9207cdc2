#include "garvel/component/smartarttovect/shapes/StarShapes.h"

#include <array>
#include <vector>

namespace smartarttovect {
namespace {

/// One cosine or sine of a preset: a ratio (x * numerator / denominator, the product first) or, where the preset
/// takes the cosine of a constant angle, a product with the nearest float (denominator 1).
struct Factor {
  float numerator;
  float denominator = 100000;

  float of(float x) const { return x * numerator / denominator; }
};

constexpr Factor cosine(float value) { return {value, 1}; }

/// a: adj held to 0..50000, the inner ellipse's size in 50000ths of the outer one.
float innerShare(const Box& box) { return pin(0, box.adjust(0), 50000); }

/// centre ∓ offsets: the run of coordinates from the far negative side to the far positive one.
std::vector<float> mirrored(float centre, std::span<const float> offsets) {
  std::vector<float> run;
  for (const float offset : offsets) run.push_back(centre - offset);
  for (auto offset = offsets.rbegin(); offset != offsets.rend(); ++offset) run.push_back(centre + *offset);
  return run;
}

std::vector<float> offsets(float radius, std::span<const Factor> factors) {
  std::vector<float> run;
  for (const Factor& factor : factors) run.push_back(factor.of(radius));
  return run;
}

/// The outline of a star of 4M points: from the left tip clockwise, quadrant by quadrant, each inner point followed by
/// the next tip. x and y hold the 2(M - 1) tips between the four axis tips, sx and sy the 2M inner points, each run
/// from the negative side to the positive one. The axis tips are the box's integer built-ins.
Path fourfoldStar(const Box& box, int m, std::span<const float> x, std::span<const float> y, std::span<const float> sx,
                  std::span<const float> sy) {
  // The presets number their guides from 1.
  const auto X = [&](int k) { return x[k - 1]; };
  const auto Y = [&](int k) { return y[k - 1]; };
  const auto SX = [&](int k) { return sx[k - 1]; };
  const auto SY = [&](int k) { return sy[k - 1]; };
  Path path;
  path.moveTo({0, box.vc});
  for (int i = 1; i <= m; ++i) {
    path.lineTo({SX(i), SY(m + 1 - i)});
    if (i < m) path.lineTo({X(i), Y(m - i)});
  }
  path.lineTo({box.hc, 0});
  for (int i = 1; i <= m; ++i) {
    path.lineTo({SX(m + i), SY(i)});
    if (i < m) path.lineTo({X(m - 1 + i), Y(i)});
  }
  path.lineTo({box.r, box.vc});
  for (int i = 1; i <= m; ++i) {
    path.lineTo({SX(2 * m + 1 - i), SY(m + i)});
    if (i < m) path.lineTo({X(2 * m - 1 - i), Y(m - 1 + i)});
  }
  path.lineTo({box.hc, box.b});
  for (int i = 1; i <= m; ++i) {
    path.lineTo({SX(m + 1 - i), SY(2 * m + 1 - i)});
    if (i < m) path.lineTo({X(m - i), Y(2 * m - 1 - i)});
  }
  return path.close();
}

/// A star of 4M points whose tips and inner points all follow from a table of cosines.
struct FourfoldStar {
  int m;
  std::span<const Factor> outer;  ///< the M - 1 tips of a quadrant, from the horizontal
  std::span<const Factor> inner;  ///< the M inner points of a quadrant, from the horizontal
};

void drawFourfoldStar(const Box& box, Figure& figure, const FourfoldStar& star) {
  const float hc = box.w * 0.5f, vc = box.h * 0.5f;
  const float a = innerShare(box);
  const float iwd2 = hc * a / 50000, ihd2 = vc * a / 50000;
  const auto x = mirrored(hc, offsets(hc, star.outer));
  const auto y = mirrored(vc, offsets(vc, star.outer));
  const auto sx = mirrored(hc, offsets(iwd2, star.inner));
  const auto sy = mirrored(vc, offsets(ihd2, star.inner));
  figure.solid(fourfoldStar(box, star.m, x, y, sx, sy));
  if (star.m >= 4) {
    // The larger stars take the inner ellipse's points at 45 degrees for their text.
    const float idx = iwd2 * cos45, idy = ihd2 * cos45;
    figure.text(hc - idx, vc - idy, hc + idx, vc + idy);
  } else {
    const int k = star.m == 3 ? 2 : 1;  // Star12 insets its text to the second inner points
    figure.text(sx[k - 1], sy[k - 1], sx[2 * star.m - k], sy[2 * star.m - k]);
  }
}

constexpr float cos30 = 0.8660254f, cos15 = 0.9659258f, cos75 = 0.25881904f;

constexpr Factor star8Outer[] = {cosine(cos45)};
constexpr Factor star8Inner[] = {{92388}, {38268}};
constexpr Factor star16Outer[] = {{92388}, {70711}, {38268}};
constexpr Factor star16Inner[] = {{98079}, {83147}, {55557}, {19509}};
// Star24's fourth tip stands at a quarter of the box: half the half width, exactly.
constexpr Factor star24Outer[] = {cosine(cos15), cosine(cos30), cosine(cos45), cosine(0.5f), cosine(cos75)};
constexpr Factor star24Inner[] = {{99144}, {92388}, {79335}, {60876}, {38268}, {13053}};
constexpr Factor star32Outer[] = {{98079}, {92388}, {83147}, cosine(cos45), {55557}, {38268}, {19509}};
constexpr Factor star32Inner[] = {{99518}, {95694}, {88192}, {77301}, {63439}, {47140}, {29028}, {9802}};

}  // namespace

void Star4Shape::define(const Box& box, Figure& figure) const {
  constexpr Factor inner[] = {cosine(cos45)};
  drawFourfoldStar(box, figure, {1, {}, inner});
}

void Star8Shape::define(const Box& box, Figure& figure) const {
  drawFourfoldStar(box, figure, {2, star8Outer, star8Inner});
}

void Star12Shape::define(const Box& box, Figure& figure) const {
  // The tips at a quarter of the box are its integer built-ins wd4 and hd4 on one side, and the float three
  // quarters on the other.
  const float hc = box.w * 0.5f, vc = box.h * 0.5f;
  const float a = innerShare(box);
  const float dx1 = hc * cos30, dy1 = vc * cos30;
  const float x[] = {hc - dx1, static_cast<float>(box.wd(4)), box.w * 3 * 0.25f, hc + dx1};
  const float y[] = {vc - dy1, static_cast<float>(box.hd(4)), box.h * 3 * 0.25f, vc + dy1};
  const float iwd2 = hc * a / 50000, ihd2 = vc * a / 50000;
  constexpr Factor inner[] = {cosine(cos15), cosine(cos45), cosine(cos75)};
  const auto sx = mirrored(hc, offsets(iwd2, inner));
  const auto sy = mirrored(vc, offsets(ihd2, inner));
  figure.solid(fourfoldStar(box, 3, x, y, sx, sy));
  figure.text(sx[1], sy[1], sx[4], sy[4]);
}

void Star16Shape::define(const Box& box, Figure& figure) const {
  drawFourfoldStar(box, figure, {4, star16Outer, star16Inner});
}

void Star24Shape::define(const Box& box, Figure& figure) const {
  drawFourfoldStar(box, figure, {6, star24Outer, star24Inner});
}

void Star32Shape::define(const Box& box, Figure& figure) const {
  drawFourfoldStar(box, figure, {8, star32Outer, star32Inner});
}

void Star5Shape::define(const Box& box, Figure& figure) const {
  const float hc = box.w * 0.5f, vc = box.h * 0.5f;
  const float a = innerShare(box);
  const float swd2 = hc * box.adjust(1) / 100000, shd2 = vc * box.adjust(2) / 100000, svc = vc * box.adjust(2) / 100000;
  const float dx1 = swd2 * 0.95105654f, dx2 = swd2 * 0.58778524f;
  const float dy1 = shd2 * 0.309017f, dy2 = shd2 * -0.809017f;
  const float x1 = hc - dx1, x2 = hc - dx2, x3 = hc + dx2, x4 = hc + dx1;
  const float y1 = svc - dy1, y2 = svc - dy2;
  const float iwd2 = swd2 * a / 50000, ihd2 = shd2 * a / 50000;
  const float sdx1 = iwd2 * 0.95105654f, sdx2 = iwd2 * 0.58778524f;
  const float sdy1 = ihd2 * 0.809017f, sdy2 = ihd2 * -0.309017f;
  const float sx1 = hc - sdx1, sx2 = hc - sdx2, sx3 = hc + sdx2, sx4 = hc + sdx1;
  const float sy1 = svc - sdy1, sy2 = svc - sdy2, sy3 = svc + ihd2;
  figure.solid(polygon({{x1, y1},
                        {sx2, sy1},
                        {box.hc, 0},
                        {sx3, sy1},
                        {x4, y1},
                        {sx4, sy2},
                        {x3, y2},
                        {box.hc, sy3},
                        {x2, y2},
                        {sx1, sy2}}));
  figure.text(sx1, sy1, sx4, sy3);
}

void Star6Shape::define(const Box& box, Figure& figure) const {
  const float hc = box.w * 0.5f, vc = box.h * 0.5f;
  const float a = innerShare(box);
  const float swd2 = hc * box.adjust(1) / 100000;
  const float dx1 = swd2 * cos30;
  const float x1 = hc - dx1, x2 = hc + dx1;
  const float y2 = vc + box.h * 0.25f;
  const float iwd2 = swd2 * a / 50000, ihd2 = vc * a / 50000;
  const float sdx2 = iwd2 * 0.5f;
  const float sx1 = hc - iwd2, sx2 = hc - sdx2, sx3 = hc + sdx2, sx4 = hc + iwd2;
  const float sdy1 = ihd2 * cos30;
  const float sy1 = vc - sdy1, sy2 = vc + sdy1;
  const int hd4 = box.hd(4);
  figure.solid(polygon({{x1, hd4},
                        {sx2, sy1},
                        {box.hc, 0},
                        {sx3, sy1},
                        {x2, hd4},
                        {sx4, box.vc},
                        {x2, y2},
                        {sx3, sy2},
                        {box.hc, box.b},
                        {sx2, sy2},
                        {x1, y2},
                        {sx1, box.vc}}));
  figure.text(sx1, sy1, sx4, sy2);
}

void Star7Shape::define(const Box& box, Figure& figure) const {
  const float hc = box.w * 0.5f, vc = box.h * 0.5f;
  const float a = innerShare(box);
  const float swd2 = hc * box.adjust(1) / 100000, shd2 = vc * box.adjust(2) / 100000, svc = vc * box.adjust(2) / 100000;
  const float dx1 = swd2 * 97493 / 100000, dx2 = swd2 * 78183 / 100000, dx3 = swd2 * 43388 / 100000;
  const float dy1 = shd2 * 62349 / 100000, dy2 = shd2 * 22252 / 100000, dy3 = shd2 * 90097 / 100000;
  const float x1 = hc - dx1, x2 = hc - dx2, x3 = hc - dx3, x4 = hc + dx3, x5 = hc + dx2, x6 = hc + dx1;
  const float y1 = svc - dy1, y2 = svc + dy2, y3 = svc + dy3;
  const float iwd2 = swd2 * a / 50000, ihd2 = shd2 * a / 50000;
  const float sdx1 = iwd2 * 97493 / 100000, sdx2 = iwd2 * 78183 / 100000, sdx3 = iwd2 * 43388 / 100000;
  const float sx1 = hc - sdx1, sx2 = hc - sdx2, sx3 = hc - sdx3, sx4 = hc + sdx3, sx5 = hc + sdx2, sx6 = hc + sdx1;
  const float sdy1 = ihd2 * 90097 / 100000, sdy2 = ihd2 * 22252 / 100000, sdy3 = ihd2 * 62349 / 100000;
  const float sy1 = svc - sdy1, sy2 = svc - sdy2, sy3 = svc + sdy3, sy4 = svc + ihd2;
  figure.solid(polygon({{x1, y2},
                        {sx1, sy2},
                        {x2, y1},
                        {sx3, sy1},
                        {box.hc, 0},
                        {sx4, sy1},
                        {x5, y1},
                        {sx6, sy2},
                        {x6, y2},
                        {sx5, sy3},
                        {x4, y3},
                        {box.hc, sy4},
                        {x3, y3},
                        {sx2, sy3}}));
  figure.text(sx2, sy1, sx5, sy3);
}

void Star10Shape::define(const Box& box, Figure& figure) const {
  const float hc = box.w * 0.5f, vc = box.h * 0.5f;
  const float a = innerShare(box);
  const float swd2 = hc * box.adjust(1) / 100000;
  const float dx1 = swd2 * 95106 / 100000, dx2 = swd2 * 58779 / 100000;
  const float x1 = hc - dx1, x2 = hc - dx2, x3 = hc + dx2, x4 = hc + dx1;
  const float dy1 = vc * 80902 / 100000, dy2 = vc * 30902 / 100000;
  const float y1 = vc - dy1, y2 = vc - dy2, y3 = vc + dy2, y4 = vc + dy1;
  const float iwd2 = swd2 * a / 50000, ihd2 = vc * a / 50000;
  const float sdx1 = iwd2 * 80902 / 100000, sdx2 = iwd2 * 30902 / 100000;
  const float sdy1 = ihd2 * 95106 / 100000, sdy2 = ihd2 * 58779 / 100000;
  const float sx1 = hc - iwd2, sx2 = hc - sdx1, sx3 = hc - sdx2, sx4 = hc + sdx2, sx5 = hc + sdx1, sx6 = hc + iwd2;
  const float sy1 = vc - sdy1, sy2 = vc - sdy2, sy3 = vc + sdy2, sy4 = vc + sdy1;
  figure.solid(polygon({{x1, y2},        {sx2, sy2}, {x2, y1},      {sx3, sy1}, {box.hc, 0}, {sx4, sy1},   {x3, y1},
                        {sx5, sy2},      {x4, y2},   {sx6, box.vc}, {x4, y3},   {sx5, sy3},  {x3, y4},     {sx4, sy4},
                        {box.hc, box.b}, {sx3, sy4}, {x2, y4},      {sx2, sy3}, {x1, y3},    {sx1, box.vc}}));
  figure.text(sx2, sy2, sx5, sy3);
}

namespace {

/// The seals are fixed bursts in a path space of 21600 by 21600.
constexpr int sealSpace = 21600;

Path seal(std::initializer_list<Point> points) {
  Path path(sealSpace, sealSpace);
  path.subPath(points).close();
  return path;
}

}  // namespace

void IrregularSeal1Shape::define(const Box& box, Figure& figure) const {
  figure.solid(seal({{10800, 5800},  {14522, 0},     {14155, 5325},  {18380, 4457},  {16702, 7315},  {21097, 8137},
                     {17607, 10475}, {21600, 13290}, {16837, 12942}, {18145, 18095}, {14020, 14457}, {13247, 19737},
                     {10532, 14935}, {8485, 21600},  {7715, 15627},  {4762, 17617},  {5667, 13937},  {135, 14587},
                     {3722, 11775},  {0, 8615},      {4627, 7617},   {370, 2295},    {7312, 6320},   {8352, 2295}}));
  figure.text(box.w * 4627 / 21600, box.h * 6320 / 21600, box.w * 16702 / 21600, box.h * 13937 / 21600);
}

void IrregularSeal2Shape::define(const Box& box, Figure& figure) const {
  figure.solid(seal({{11462, 4342},  {14790, 0},     {14525, 5777},  {18007, 3172},  {16380, 6532},  {21600, 6645},
                     {16985, 9402},  {18270, 11290}, {16380, 12310}, {18877, 15632}, {14640, 14350}, {14942, 17370},
                     {12180, 15935}, {11612, 18842}, {9872, 17370},  {8700, 19712},  {7527, 18125},  {4917, 21600},
                     {4805, 18240},  {1285, 17825},  {3330, 15370},  {0, 12877},     {3935, 11592},  {1172, 8270},
                     {5372, 7817},   {4502, 3625},   {8550, 6382},   {9722, 1887}}));
  figure.text(box.w * 5372 / 21600, box.h * 6382 / 21600, box.w * 14640 / 21600, box.h * 15935 / 21600);
}

std::span<const ShapeFactoryEntry> starShapeEntries() {
  static constexpr ShapeFactoryEntry entries[] = {
      {853, makeShape<Star4Shape>},  {854, makeShape<Star5Shape>},          {855, makeShape<Star6Shape>},
      {856, makeShape<Star7Shape>},  {857, makeShape<Star8Shape>},          {858, makeShape<Star10Shape>},
      {859, makeShape<Star12Shape>}, {860, makeShape<Star16Shape>},         {861, makeShape<Star24Shape>},
      {862, makeShape<Star32Shape>}, {868, makeShape<IrregularSeal1Shape>}, {869, makeShape<IrregularSeal2Shape>},
  };
  return entries;
}

}  // namespace smartarttovect
