/*
 * Builds ribbons, scrolls and waves from a box and its adjust values. Each define() pins the
 * adjust values, derives guide coordinates, traces paths from them and sets a text rectangle.
 * Ribbons and scrolls go through foldedBanner(), which needs three matching paths: the outline,
 * the shaded folds and the stroked lines. The waves have no folds and are passed on as one solid
 * path. Guide structs hold the arithmetic that sibling shapes share, so a change there moves both
 * siblings.
 */
#include "garvel/component/smartarttovect/shapes/BannerShapes.h"

#include <algorithm>

namespace smartarttovect {
namespace {

/// The banners' three writes: the outline and the folds filled together with the plain brush (each group mapped on
/// its own), the folds shaded, and the outline with its fold lines outlined.
void foldedBanner(Figure& figure, Path outline, Path folds, Path lines) {
  // `folds` is copied here because the next write moves from it; exchanging the two calls would
  // hand this one a moved-from path.
  figure.pass(PathFillMode::Norm, false, {std::move(outline), folds});
  figure.fill(std::move(folds), PathFillMode::DarkenLess);
  figure.stroke(std::move(lines));
}

/// The guides that the two straight ribbons share: columns across the front band and the folds.
struct RibbonColumns {
  // The limits that callers put on a2, 25000 to 75000, keep the columns in order. At 25000 the
  // inner fold edges x5 and x6 meet at the centre; at 75000 the front band reaches w / 8 from each
  // side, level with the notches in the tails. For w 320 and a2 50000, x2 to x10 are 80, 90, 110,
  // 120, 200, 210, 230, 240 and 280.
  explicit RibbonColumns(const Box& box, float a2) {
    const float hc = box.w * 0.5f, wd8 = box.w * 0.125f, wd32 = box.w * 0.03125f;
    x10 = box.w - wd8;
    const float dx2 = box.w * a2 / 200000;
    x2 = hc - dx2;
    x9 = hc + dx2;
    x3 = x2 + wd32;
    x8 = x9 - wd32;
    x5 = x2 + wd8;
    x6 = x9 - wd8;
    x4 = x5 - wd32;
    x7 = x6 + wd32;
  }

  float x2, x3, x4, x5, x6, x7, x8, x9, x10;
};

}  // namespace

void RibbonShape::define(const Box& box, Figure& figure) const {
  const float a1 = pin(0, box.adjust(0), 33333), a2 = pin(25000, box.adjust(1), 75000);
  const RibbonColumns c(box, a2);
  const float y1 = box.h * a1 / 200000, y2 = box.h * a1 / 100000;
  const float y4 = box.h - y2, y3 = y4 * 0.5f;
  // A half turn drops by 2 * hR, which is y1, so two stacked half turns lead from the top edge to
  // y2. With h 120 and a1 25000, hR is 7.5, y1 is 15 and y2 is 30. Changing one of these divisors
  // alone would pull the arcs away from the lines that follow them.
  const float hR = box.h * a1 / 400000;
  const float y5 = box.h - hR, y6 = y2 - hR;
  // Every arc has the integer w / 32 across and the rounded hR down.
  const auto rx = static_cast<float>(box.wd(32));
  const float up = radian::threeCd4, down = radian::cd4, half = radian::cd2, quarter = radian::cd4;

  // Built twice: once for the fill and once as the start of `lines`, which then gains the open
  // fold edges that must not be part of the fill.
  const auto outline = [&] {
    Path path;
    path.moveTo({0, 0}).lineTo({c.x4, 0}).arcTo(rx, hR, up, half).lineTo({c.x3, y1}).arcTo(rx, hR, up, -half);
    path.lineTo({c.x8, y2}).arcTo(rx, hR, down, -half).lineTo({c.x7, y1}).arcTo(rx, hR, down, half);
    path.lineTo({{box.r, 0}, {c.x10, y3}, {box.r, y4}, {c.x9, y4}, {c.x9, y5}});
    path.arcTo(rx, hR, 0, quarter).lineTo({c.x3, box.b}).arcTo(rx, hR, down, quarter);
    path.lineTo({{c.x2, y4}, {0, y4}, {box.wd(8), y3}}).close();
    return path;
  };
  Path folds;
  // The left fold begins at the right end of its ellipse; the quarter arc lands on (x4, y1) and
  // the reversed half turn brings it to (x3, y2), the top of the front band. The second subpath
  // mirrors it with opposite sweeps.
  folds.moveTo({c.x5, hR}).arcTo(rx, hR, 0, quarter).lineTo({c.x3, y1}).arcTo(rx, hR, up, -half);
  folds.lineTo({c.x5, y2}).close();
  folds.moveTo({c.x6, hR}).arcTo(rx, hR, half, -quarter).lineTo({c.x8, y1}).arcTo(rx, hR, up, half);
  folds.lineTo({c.x6, y2}).close();
  Path lines = outline();
  lines.subPath({{c.x5, hR}, {c.x5, y2}}).subPath({{c.x6, y2}, {c.x6, hR}});
  lines.subPath({{c.x2, y4}, {c.x2, y6}}).subPath({{c.x9, y6}, {c.x9, y4}});
  foldedBanner(figure, outline(), std::move(folds), std::move(lines));
  figure.text(c.x2, y2, c.x9, box.b);
}

void Ribbon2Shape::define(const Box& box, Figure& figure) const {
  const float a1 = pin(0, box.adjust(0), 33333), a2 = pin(25000, box.adjust(1), 75000);
  const RibbonColumns c(box, a2);
  const float dy1 = box.h * a1 / 200000, y1 = box.h - dy1;
  const float dy2 = box.h * a1 / 100000, y2 = box.h - dy2;
  // The tails start at y4 and run to the bottom edge, with the notch halfway between. For h 120
  // and a1 25000, y4 is 30, y3 is 75, and the front band spans 0 to 90. Compared with the other
  // straight ribbon the heights are mirrored, so the arcs swap top and bottom starts and reverse
  // their sweeps.
  const float y4 = 0 + dy2, y3 = (y4 + box.h) / 2;
  const float hR = box.h * a1 / 400000;
  const float y6 = box.h - hR, y7 = y1 - hR;
  const auto rx = static_cast<float>(box.wd(32));
  const float up = radian::threeCd4, down = radian::cd4, half = radian::cd2, quarter = radian::cd4;
  const int wd8 = box.wd(8);

  Path outline;
  outline.moveTo({0, box.b}).lineTo({c.x4, box.b}).arcTo(rx, hR, down, -half).lineTo({c.x3, y1});
  outline.arcTo(rx, hR, down, half).lineTo({c.x8, y2}).arcTo(rx, hR, up, half).lineTo({c.x7, y1});
  outline.arcTo(rx, hR, up, -half).lineTo({{box.r, box.b}, {c.x10, y3}, {box.r, y4}, {c.x9, y4}, {c.x9, hR}});
  outline.arcTo(rx, hR, 0, -quarter).lineTo({c.x3, 0}).arcTo(rx, hR, up, -quarter);
  outline.lineTo({{c.x2, y4}, {0, y4}, {wd8, y3}}).close();
  Path folds;
  folds.moveTo({c.x5, y6}).arcTo(rx, hR, 0, -quarter).lineTo({c.x3, y1}).arcTo(rx, hR, down, half);
  folds.lineTo({c.x5, y2}).close();
  folds.moveTo({c.x6, y6}).arcTo(rx, hR, half, quarter).lineTo({c.x8, y1}).arcTo(rx, hR, down, -half);
  folds.lineTo({c.x6, y2}).close();
  // The outline is outlined the other way round, from the same start.
  Path lines;
  // These points repeat `outline` in reverse order, so a change to either path has to be made in
  // both.
  lines.moveTo({0, box.b}).lineTo({{wd8, y3}, {0, y4}, {c.x2, y4}, {c.x2, hR}});
  lines.arcTo(rx, hR, half, quarter).lineTo({c.x8, 0}).arcTo(rx, hR, up, quarter);
  lines.lineTo({{c.x9, y4}, {box.r, y4}, {c.x10, y3}, {box.r, box.b}, {c.x7, box.b}});
  lines.arcTo(rx, hR, down, half).lineTo({c.x8, y1}).arcTo(rx, hR, down, -half).lineTo({c.x3, y2});
  lines.arcTo(rx, hR, up, -half).lineTo({c.x4, y1}).arcTo(rx, hR, up, half).close();
  lines.subPath({{c.x5, y2}, {c.x5, y6}}).subPath({{c.x6, y6}, {c.x6, y2}});
  lines.subPath({{c.x2, y7}, {c.x2, y4}}).subPath({{c.x9, y4}, {c.x9, y7}});
  foldedBanner(figure, std::move(outline), std::move(folds), std::move(lines));
  figure.text(c.x2, 0, c.x9, y2);
}

void LeftRightRibbonShape::define(const Box& box, Figure& figure) const {
  const float hc = box.w * 0.5f, vc = box.h * 0.5f, wd32 = box.w * 0.03125f;
  const float a3 = pin(0, box.adjust(2), 33333);
  // a1 and a3 together stay within 100000, which keeps ly1 at or above the top edge and ry4 at or
  // above the bottom one.
  const float a1 = pin(0, box.adjust(0), 100000 - a3);
  const float w1 = hc - wd32;
  // This limit makes x1 at most w1, so the arrowheads end before the fold in the middle.
  const float a2 = pin(0, box.adjust(1), 100000 * w1 / box.ss);
  const float x1 = box.ss * a2 / 100000, x4 = box.w - x1;
  // dy2 is negative on purpose: it lifts the left band and, being subtracted, lowers the right
  // one. With h 100, a1 50000 and a3 20000, dy1 is 25 and dy2 is -10, so ly1 is 15 and ry4 is 85.
  const float dy1 = box.h * a1 / 200000, dy2 = box.h * a3 / -200000;
  // The left band's rows (ly) and the right band's (ry).
  const float ly1 = addSub(vc, dy2, dy1), ry4 = addSub(vc, dy1, dy2);
  // The right band is the left one turned by 180 degrees, so its rows are h minus the left rows.
  // Continuing the example, ly2 is 40, ly4 is 80 and ly3 is 65, giving ry3 60, ry1 20 and ry2 35.
  const float ly2 = ly1 + dy1, ry3 = box.h - ly2;
  const float ly4 = ly2 * 2, ry1 = box.h - ly4;
  const float ly3 = ly4 - ly1, ry2 = box.h - ly3;
  // Two half turns drop by 4 * hR. When the height is the shorter side, that is exactly the step
  // from ly1 to ry2: in the example 4 * 5 = 20, from 15 to 35.
  const float hR = a3 * box.ss / 400000;
  const float x2 = hc - wd32, x3 = hc + wd32;
  const float y1 = ly1 + hR, y2 = ry2 - hR;
  const auto rx = static_cast<float>(box.wd(32));
  const int centre = box.hc;

  const auto outline = [&] {
    Path path;
    path.moveTo({0, ly2}).lineTo({{x1, 0}, {x1, ly1}, {centre, ly1}});
    path.arcTo(rx, hR, radian::threeCd4, radian::cd2).arcTo(rx, hR, radian::threeCd4, -radian::cd2);
    path.lineTo({{x4, ry2}, {x4, ry1}, {box.r, ry3}, {x4, box.b}, {x4, ry4}, {centre, ry4}});
    path.arcTo(rx, hR, radian::cd4, radian::cd4).lineTo({{x2, ly3}, {x1, ly3}, {x1, ly4}}).close();
    return path;
  };
  Path fold;
  fold.moveTo({x3, y1}).arcTo(rx, hR, 0, radian::cd4).arcTo(rx, hR, radian::threeCd4, -radian::cd2);
  fold.lineTo({x3, ry2}).close();
  Path lines = outline();
  lines.subPath({{x3, y1}, {x3, ry2}}).subPath({{x2, y2}, {x2, ly3}});
  foldedBanner(figure, outline(), std::move(fold), std::move(lines));
  figure.text(x1, ly1, x4, ry4);
}

namespace {

/// The guides of both curved ribbons, with the preset's names. q1 is defined twice by the preset; later guides,
/// the paths and the text read the second value.
struct CurvedRibbonGuides {
  CurvedRibbonGuides(const Box& box) {
    const float hc = box.w * 0.5f, wd8 = box.w * 0.125f;
    const float a1 = pin(0, box.adjust(0), 100000), a2 = pin(25000, box.adjust(1), 75000);
    const float q10 = 100000 - a1, q11 = q10 / 2, q12 = a1 - q11;
    // The lower limit keeps dy3 at no more than half of rh. Since q12 is a1 less a non-negative
    // amount, it never exceeds the upper limit; for a1 50000 the range is 25000 to 50000, and for
    // a1 25000 it starts at 0.
    const float a3 = pin(std::max(0.0f, q12), box.adjust(2), a1);
    const float dx2 = box.w * a2 / 200000;
    x2 = hc - dx2;
    x3 = x2 + wd8;
    x4 = box.w - x3;
    x5 = box.w - x2;
    x6 = box.w - wd8;
    dy1 = box.h * a3 / 100000;
    // The tails follow the parabola f1 * (x - x * x / w), which is 0 at both sides and dy1 at the
    // centre. With w 160 and dy1 12.5, f1 is 0.3125, and x3 = 60 gives u1 of about 11.72.
    f1 = 4 * dy1 / box.w;
    const float firstQ1 = x3 * x3 / box.w;
    u1 = f1 * (x3 - firstQ1);
    // The control point sits at half the distance on the tangent at the box side, whose slope is
    // f1; this makes the quadratic curve trace the parabola exactly.
    cx1 = x3 / 2;
    cu1 = f1 * cx1;
    cx2 = box.w - cx1;
    q1 = box.h * a1 / 100000;
    dy3 = q1 - dy1;
    const float q4 = x2 - x2 * x2 / box.w;
    q5 = f1 * q4;
    u3 = q5 + dy3;
    const float q6 = addSub(dy1, dy3, u3);
    // This equals 2 * q1 - u3, so the middle of the curve, the mean of u3 and cu3, lies at q1. cu7
    // does the same for u7. Adding rh puts the middle of the front band's lower edge at the box
    // height, although its control point lies beyond it.
    cu3 = q6 + dy1 + dy3;
    rh = box.h - q1;
    const float q8 = dy1 * 14 / 16;
    // At x = w / 8 the parabola is 7/16 of dy1 deep, and the tail's lower edge is rh further down.
    // u2 is the mean of the two, so the notch is centred in the tail.
    u2 = (q8 + rh) / 2;
    u5 = q5 + rh;
    u6 = u3 + rh;
    cx4 = x2 / 2;
    cu4 = f1 * cx4 + rh;
    cx5 = box.w - cx4;
    cu6 = cu3 + rh;
    u7 = u1 + dy3;
    cu7 = q1 + q1 - u7;
  }

  // Heights (u) are measured down from the top, as the sagging ribbon draws them; the arched one measures them up
  // from the bottom.
  float x2, x3, x4, x5, x6, dy1, f1, u1, cx1, cu1, cx2, q1, dy3, q5, u3, cu3, rh, u2, u5, u6, cx4, cu4, cx5, cu6, u7,
      cu7;
};

}  // namespace

void EllipseRibbonShape::define(const Box& box, Figure& figure) const {
  const CurvedRibbonGuides g(box);
  // The sagging ribbon: the standard's guides are the u values themselves.
  const float y1 = g.u1, cy1 = g.cu1, y3 = g.u3, cy3 = g.cu3, y2 = g.u2, y5 = g.u5, y6 = g.u6, cy4 = g.cu4;
  const float cy6 = g.cu6, y7 = g.u7, cy7 = g.cu7;
  const int hc = box.hc, wd8 = box.wd(8);
  const auto outline = [&] {
    Path path;
    path.moveTo({0, 0}).quadTo({g.cx1, cy1}, {g.x3, y1}).lineTo({g.x2, y3}).quadTo({hc, cy3}, {g.x5, y3});
    path.lineTo({g.x4, y1}).quadTo({g.cx2, cy1}, {box.r, 0}).lineTo({{g.x6, y2}, {box.r, g.rh}});
    path.quadTo({g.cx5, cy4}, {g.x5, y5}).lineTo({g.x5, y6}).quadTo({hc, cy6}, {g.x2, y6}).lineTo({g.x2, y5});
    path.quadTo({g.cx4, cy4}, {0, g.rh}).lineTo({wd8, y2}).close();
    return path;
  };
  Path folds;
  // One closed path shades both folds. Its two curves meet at depth q1 in the middle, so the strip
  // narrows to nothing there.
  folds.moveTo({g.x3, y7}).lineTo({{g.x3, y1}, {g.x2, y3}}).quadTo({hc, cy3}, {g.x5, y3});
  folds.lineTo({{g.x4, y1}, {g.x4, y7}}).quadTo({hc, cy7}, {g.x3, y7}).close();
  Path lines = outline();
  lines.subPath({{g.x2, y5}, {g.x2, y3}}).subPath({{g.x5, y3}, {g.x5, y5}});
  lines.subPath({{g.x3, y1}, {g.x3, y7}}).subPath({{g.x4, y7}, {g.x4, y1}});
  foldedBanner(figure, outline(), std::move(folds), std::move(lines));
  // The upper edge of the front band is deepest at q1 and its lower edge is highest at y6, so this
  // rectangle stays between the two curves.
  figure.text(g.x2, g.q1, g.x5, y6);
}

void EllipseRibbon2Shape::define(const Box& box, Figure& figure) const {
  const CurvedRibbonGuides g(box);
  // The arched ribbon: every height of the sagging one, measured up from the bottom.
  const auto up = [&box](float u) { return box.h - u; };
  const float y1 = up(g.u1), cy1 = up(g.cu1), y3 = up(g.u3), cy3 = up(g.cu3), y2 = up(g.u2), y5 = up(g.u5);
  const float y6 = up(g.u6), cy4 = up(g.cu4), cy6 = up(g.cu6), y7 = up(g.u7), cy7 = up(g.cu7);
  const int hc = box.hc, wd8 = box.wd(8);
  Path outline;
  outline.moveTo({0, box.b}).quadTo({g.cx1, cy1}, {g.x3, y1}).lineTo({g.x2, y3}).quadTo({hc, cy3}, {g.x5, y3});
  // Measuring from the bottom exchanges q1 and rh, since each is h minus the other; the tails
  // therefore end at q1 here and the text ends at rh.
  outline.lineTo({g.x4, y1}).quadTo({g.cx2, cy1}, {box.r, box.b}).lineTo({{g.x6, y2}, {box.r, g.q1}});
  outline.quadTo({g.cx5, cy4}, {g.x5, y5}).lineTo({g.x5, y6}).quadTo({hc, cy6}, {g.x2, y6}).lineTo({g.x2, y5});
  outline.quadTo({g.cx4, cy4}, {0, g.q1}).lineTo({wd8, y2}).close();
  Path folds;
  folds.moveTo({g.x3, y7}).lineTo({{g.x3, y1}, {g.x2, y3}}).quadTo({hc, cy3}, {g.x5, y3});
  folds.lineTo({{g.x4, y1}, {g.x4, y7}}).quadTo({hc, cy7}, {g.x3, y7}).close();
  // Outlined the other way round, from the same start.
  Path lines;
  lines.moveTo({0, box.b}).lineTo({{wd8, y2}, {0, g.q1}}).quadTo({g.cx4, cy4}, {g.x2, y5}).lineTo({g.x2, y6});
  lines.quadTo({hc, cy6}, {g.x5, y6}).lineTo({g.x5, y5}).quadTo({g.cx5, cy4}, {box.r, g.q1});
  lines.lineTo({{g.x6, y2}, {box.r, box.b}}).quadTo({g.cx2, cy1}, {g.x4, y1}).lineTo({g.x5, y3});
  lines.quadTo({hc, cy3}, {g.x2, y3}).lineTo({g.x3, y1}).quadTo({g.cx1, cy1}, {0, box.b}).close();
  lines.subPath({{g.x2, y3}, {g.x2, y5}}).subPath({{g.x5, y5}, {g.x5, y3}});
  lines.subPath({{g.x3, y7}, {g.x3, y1}}).subPath({{g.x4, y1}, {g.x4, y7}});
  foldedBanner(figure, std::move(outline), std::move(folds), std::move(lines));
  figure.text(g.x2, y6, g.x5, g.rh);
}

namespace {

/// The roll of a scroll: ch is its size, a share of the shorter side; ch2 and ch4 are the radii of its curls.
struct Roll {
  // The cap of 25000 limits a roll to a quarter of the shorter side.
  explicit Roll(const Box& box) : ch(box.ss * pin(0, box.adjust(0), 25000) / 100000), ch2(ch * 0.5f), ch4(ch * 0.25f) {}

  float ch, ch2, ch4;
};

constexpr float deg90 = radian::cd4, deg180 = radian::cd2, deg270 = radian::threeCd4;

}  // namespace

void HorizontalScrollShape::define(const Box& box, Figure& figure) const {
  const Roll roll(box);
  const float ch = roll.ch, ch2 = roll.ch2, ch4 = roll.ch4;
  const float y3 = ch + ch2, y4 = ch + ch, y6 = box.h - ch, y7 = box.h - ch2, y5 = y6 - ch2;
  const float x3 = box.w - ch, x4 = box.w - ch2;

  // Added to the sheet for the plain fill and to the curls for the shading, so both cover the same
  // area. With ch 20 it runs from (10, 40) by the large arc to (20, 30), then over the small arc
  // to (10, 30).
  const auto leftCurl = [&](Path& path) {
    path.moveTo({ch2, y4}).arcTo(ch2, ch2, deg90, -deg90).arcTo(ch4, ch4, 0, -deg180).close();
  };
  Path sheet;
  sheet.moveTo({box.r, ch2}).arcTo(ch2, ch2, 0, deg90).lineTo({x4, ch2}).arcTo(ch4, ch4, 0, deg180);
  sheet.lineTo({{x3, ch}, {ch2, ch}}).arcTo(ch2, ch2, deg270, -deg90).lineTo({0, y7});
  sheet.arcTo(ch2, ch2, deg180, -deg180).lineTo({{ch, y6}, {x4, y6}}).arcTo(ch2, ch2, deg90, -deg90).close();
  leftCurl(sheet);
  Path curls;
  leftCurl(curls);
  // Three quarters of the large circle, then back along the small one to its centre: for w 200 and
  // ch 20, from (190, 20) to (180, 10) to (190, 10).
  curls.moveTo({x4, ch}).arcTo(ch2, ch2, deg90, -deg270).arcTo(ch4, ch4, deg180, -deg180).close();
  Path lines;
  lines.moveTo({0, y3}).arcTo(ch2, ch2, deg180, deg90).lineTo({{x3, ch}, {x3, ch2}}).arcTo(ch2, ch2, deg180, deg180);
  lines.lineTo({box.r, y5}).arcTo(ch2, ch2, 0, deg90).lineTo({{ch, y6}, {ch, y7}}).arcTo(ch2, ch2, 0, deg180);
  lines.close();
  // From here on the subpaths are left open, as they stroke only the edges of the rolls and must
  // not gain a closing line.
  lines.moveTo({x3, ch}).lineTo({x4, ch}).arcTo(ch2, ch2, deg90, -deg90);
  lines.moveTo({x4, ch}).lineTo({x4, ch2}).arcTo(ch4, ch4, 0, deg180);
  lines.moveTo({ch2, y4}).lineTo({ch2, y3}).arcTo(ch4, ch4, deg180, deg180).arcTo(ch2, ch2, 0, deg180);
  lines.subPath({{ch, y3}, {ch, y6}});
  foldedBanner(figure, std::move(sheet), std::move(curls), std::move(lines));
  figure.text(ch, ch, x4, y6);
}

void VerticalScrollShape::define(const Box& box, Figure& figure) const {
  const Roll roll(box);
  const float ch = roll.ch, ch2 = roll.ch2, ch4 = roll.ch4;
  const float x3 = ch + ch2, x4 = ch + ch, x6 = box.w - ch, x7 = box.w - ch2;
  const float y3 = box.h - ch, y4 = box.h - ch2;

  // The same curl as in the horizontal scroll with x and y exchanged, which reverses the direction
  // of the sweeps.
  const auto topRoll = [&](Path& path) {
    path.moveTo({x4, ch2}).arcTo(ch2, ch2, 0, deg90).arcTo(ch4, ch4, deg90, deg180).close();
  };
  Path sheet;
  sheet.moveTo({ch2, box.b}).arcTo(ch2, ch2, deg90, -deg90).lineTo({ch2, y4}).arcTo(ch4, ch4, deg90, -deg180);
  sheet.lineTo({{ch, y3}, {ch, ch2}}).arcTo(ch2, ch2, deg180, deg90).lineTo({x7, 0}).arcTo(ch2, ch2, deg270, deg180);
  sheet.lineTo({{x6, ch}, {x6, y4}}).arcTo(ch2, ch2, 0, deg90).close();
  topRoll(sheet);
  Path rolls;
  topRoll(rolls);
  rolls.moveTo({ch, y4}).arcTo(ch2, ch2, 0, deg270).arcTo(ch4, ch4, deg270, deg180).close();
  Path lines;
  lines.moveTo({ch, y3}).lineTo({ch, ch2}).arcTo(ch2, ch2, deg180, deg90).lineTo({x7, 0});
  lines.arcTo(ch2, ch2, deg270, deg180).lineTo({{x6, ch}, {x6, y4}}).arcTo(ch2, ch2, 0, deg90).lineTo({ch2, box.b});
  lines.arcTo(ch2, ch2, deg90, deg180).close();
  lines.moveTo({x3, 0}).arcTo(ch2, ch2, deg270, deg180).arcTo(ch4, ch4, deg90, deg180).lineTo({x4, ch2});
  lines.subPath({{x6, ch}, {x3, ch}});
  lines.moveTo({ch2, y3}).arcTo(ch4, ch4, deg270, deg180).lineTo({ch, y4});
  lines.moveTo({ch2, box.b}).arcTo(ch2, ch2, deg90, -deg90).lineTo({ch, y3});
  foldedBanner(figure, std::move(sheet), std::move(rolls), std::move(lines));
  figure.text(ch, ch, x6, y4);
}

namespace {

/// The guides the two waves share: the wave height from adj1 (pinned to `maxHeight`) and the skew from adj2.
struct WaveGuides {
  WaveGuides(const Box& box, float maxHeight) {
    const float a1 = pin(0, box.adjust(0), maxHeight), a2 = pin(-10000, box.adjust(1), 10000);
    y1 = box.h * a1 / 100000;
    // The control points lie far above and below the edge, but a cubic with offsets of -dy2 and
    // +dy2 swings only about 0.29 * dy2, here about 0.96 * y1. With y1 12.5 the swing is about 12,
    // so the curve stays inside the box.
    const float dy2 = y1 * 10 / 3;
    y2 = y1 - dy2;
    y3 = y1 + dy2;
    y4 = box.h - y1;
    y5 = y4 - dy2;
    y6 = y4 + dy2;
    dx1 = box.w * a2 / 100000;
    // The sign of the skew decides which edge starts at the left side. For w 200, a2 5000 gives
    // of2 20: the top edge runs from 0 to 180 and the bottom one from 20 to 200. With -5000 the
    // two swap places.
    of2 = box.w * a2 / 50000;
    dx2 = ifPositive(of2, 0, of2);
    x2 = 0 - dx2;
    dxEnd = ifPositive(of2, of2, 0);
    // Twice y1, which is below the lowest point of the upper wave, so the text clears it.
    it = box.h * a1 / 50000;
  }

  float y1, y2, y3, y4, y5, y6, dx1, of2, dx2, x2, dxEnd, it;
};

}  // namespace

void WaveShape::define(const Box& box, Figure& figure) const {
  const WaveGuides g(box, 20000);
  const float x5 = box.w - g.dxEnd;
  // dx2 is minus x2, so this is a third of the edge's length. In the example with skew 5000 it is
  // 60, and the control points fall at 60 and 120 on top, 80 and 140 below.
  const float dx3 = (g.dx2 + x5) / 3;
  const float x3 = g.x2 + dx3, x4 = (x3 + x5) * 0.5f;
  const float x6 = 0 + g.dxEnd, x10 = box.w + g.dx2;
  const float x7 = x6 + dx3, x8 = (x7 + x10) * 0.5f;
  Path path;
  path.moveTo({g.x2, g.y1}).cubicTo({x3, g.y2}, {x4, g.y3}, {x5, g.y1}).lineTo({x10, g.y4});
  // The lower edge is drawn from right to left, so its control points come in reverse order; this
  // keeps it parallel to the upper edge.
  path.cubicTo({x8, g.y6}, {x7, g.y5}, {x6, g.y4}).close();
  figure.solid(std::move(path));
  // Only the columns under both edges are used, 20 to 180 in the example.
  figure.text(std::max(g.x2, x6), g.it, std::min(x5, x10), box.h - g.it);
}

void DoubleWaveShape::define(const Box& box, Figure& figure) const {
  const WaveGuides g(box, 12500);
  const float x8 = box.w - g.dxEnd;
  // Each edge holds two full waves, so control points are a sixth of its length apart. Without
  // skew and with w 240, they fall at 40, 80, 160 and 200, with the joint at 120.
  const float dx3 = (g.dx2 + x8) / 6, dx4 = (g.dx2 + x8) / 3;
  const float x3 = g.x2 + dx3, x4 = g.x2 + dx4, x5 = (g.x2 + x8) * 0.5f;
  const float x6 = x5 + dx3, x7 = (x6 + x8) * 0.5f;
  const float x9 = 0 + g.dxEnd, x15 = box.w + g.dx2;
  const float x10 = x9 + dx3, x11 = x9 + dx4, x12 = (x9 + x15) * 0.5f;
  const float x13 = x12 + dx3, x14 = (x13 + x15) * 0.5f;
  Path path;
  path.moveTo({g.x2, g.y1}).cubicTo({x3, g.y2}, {x4, g.y3}, {x5, g.y1}).cubicTo({x6, g.y2}, {x7, g.y3}, {x8, g.y1});
  path.lineTo({x15, g.y4}).cubicTo({x14, g.y6}, {x13, g.y5}, {x12, g.y4}).cubicTo({x11, g.y6}, {x10, g.y5}, {x9, g.y4});
  path.close();
  figure.solid(std::move(path));
  figure.text(std::max(g.x2, x9), g.it, std::min(x8, x15), box.h - g.it);
}

std::span<const ShapeFactoryEntry> bannerShapeEntries() {
  // Static storage is needed because the caller receives only a view of these rows.
  static constexpr ShapeFactoryEntry entries[] = {
      {903, makeShape<EllipseRibbonShape>},
      {904, makeShape<EllipseRibbon2Shape>},
      {940, makeShape<WaveShape>},
      {941, makeShape<DoubleWaveShape>},
      {956, makeShape<HorizontalScrollShape>},
      {957, makeShape<VerticalScrollShape>},
      {958, makeShape<RibbonShape>},
      {959, makeShape<Ribbon2Shape>},
      {999, makeShape<LeftRightRibbonShape>},
  };
  return entries;
}

}  // namespace smartarttovect
