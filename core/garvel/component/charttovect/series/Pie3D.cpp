// Pies in a 3D chart: flat sectors of a cylinder standing on the floor of the plot's scene, seen from the front.
// The slices run from the angle π/2 of the xz plane (towards the back) in the direction of decreasing angle; the
// chart's start angle and reverse flag do not apply. A pie is one group whose sectors are added from the one nearest
// the back to the one nearest the front, and its labels float above the top face at the slices' mid angles.
//
// Sizes are those of the flat pie: one pie fills the smaller of the plot's sides, several share the grid of pies
// (rows one behind the other in depth). The pie is an eighth of its radius thick; an explosion series moves slice i
// out by its percentage of the radius while all slices shrink by the largest percentage.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numeric>
#include <vector>

#include "garvel/component/charttovect/Chart.h"
#include "garvel/component/charttovect/layout/TextLabel.h"
#include "garvel/component/charttovect/series/PieSeries.h"
#include "garvel/component/charttovect/series/SeriesDrawing.h"
#include "garvel/glyph/TextObject.h"
#include "garvel/scene3d/Scene3D.h"
#include "zvt/base/Exception.h"
#include "zvt/base/Saturate.h"
#include "zvt/geometry/Geometry.h"
#include "zvt/geometry/Math.h"

namespace charttovect {

namespace {

constexpr unsigned int RadiusGivenFlag = 0x10;
constexpr ColorRef DefaultGrey = 0x7F7F7F;
constexpr float ThicknessPerRadius = 0.125f;
constexpr double Back = 1.5707963705062866;  // π/2 in single precision, where the first slice starts
constexpr double TwoPi = 6.283185307179586;

/// The gap between a label and its slice's rim, as a part of the label's height.
constexpr float RimGapPerHeight = 0.25f;
/// A heading that leans less than this (the sine of an eighth of a half turn) off an axis of the picture counts as
/// along it.
constexpr float Lean = 0.38268343f;

/// A direction in the picture as label offsets run, right and down, of length 1.
struct PictureHeading {
  float x, y;
};

/// Where a label stands off the rim of a pie seen from the front, tilted down by `tilt`, at the angle `mid` of the
/// scene's xz plane: straight out of the rim's picture, an ellipse whose depth shows at the tilt's sine, so that a
/// label beyond its point lies beyond the ellipse's tangent there. Seen level, the rim is a line: the front's
/// labels stand below it and the back's above it.
PictureHeading rimHeading(double mid, float tilt) {
  const float c = static_cast<float>(std::cos(mid)), s = static_cast<float>(std::sin(mid)), t = std::sin(tilt);
  // The ellipse's outward normal (cos, −sin / t) in picture terms, times t² to stay finite as t goes to 0.
  float x = c * t * t, y = -s * t;
  if (std::hypot(x, y) < Lean * Lean * Lean) {
    x = s == 0 ? c : 0;
    y = s == 0 ? 0 : (s < 0 ? 1.0f : -1.0f);
  }
  const float length = std::hypot(x, y);
  return {x / length, y / length};
}

/// The side of a label that faces back along the heading, so that the label lies beyond its point.
ZVAlignPointtag hangingAway(PictureHeading out) {
  constexpr std::uint32_t Top = 1, Bottom = 2, Middle = 3, Left = 1, Right = 2, Centre = 3;
  const std::uint32_t column = out.x > Lean ? Left : out.x < -Lean ? Right : Centre;
  const std::uint32_t row = out.y > Lean ? Top : out.y < -Lean ? Bottom : Middle;
  return static_cast<ZVAlignPointtag>(row << 16 | column);
}

/// A sector made, and the mid angle that orders it.
struct Sector {
  zvt::Figure3D* figure;
  float mid;
};

}  // namespace

void PieSeries::build3D(Plot& plot) {
  if (values_.empty()) throw zvt::Exception(Result::BadArgument, "No data series found for pie chart");
  Chart& owner = chart();
  const zvt::Box3D& box = plot.scene().box;
  const int n = static_cast<int>(values_.size());
  if ((owner.pieInfo.flags & RadiusGivenFlag) != 0) {
    radius_ = zvt::saturate<int>(owner.pieInfo.radius);
  } else if (n == 1) {
    radius_ = std::min(plot.width(), plot.height()) / 2;
  } else {
    grid_ = pieGrid(n);
    radius_ = zvt::saturate<int>(grid_.radiusWithin(plot.width(), plot.height()));
  }
  const std::int64_t r = radius_;
  const int cx = zvt::saturate<int>((box.x0 + box.x1) * 0.5f);
  const int cz = zvt::saturate<int>(static_cast<float>(radius_) + box.z0);
  centre_ = {cx, cz};
  plot.scene().box.z1 = box.z0 + 2 * static_cast<float>(radius_);

  if (static_cast<std::uint32_t>(owner.graphSubtype) != GraphSubtype::SeveralPies3D) {
    build3DPie(plot, *values_.front(), cx, cz);
    return;
  }
  // The rows of the grid run in depth about the centre, beyond the box's front and back.
  grid_.forEachCentre({cx, cz}, r, n,
                      [&](int k, int x, int z) { build3DPie(plot, *values_[static_cast<std::size_t>(k)], x, z); });
}

void PieSeries::build3DPie(Plot& plot, const DataSeries& series, int x, int z) {
  Chart& owner = chart();
  zvt::Scene3D& scene = plot.scene();
  zvt::Factory3D& factory = scene.factory();
  DataSet& values = const_cast<DataSeries&>(series).data;
  const int n = values.count();
  const zvt::Point3D centre(static_cast<float>(x), scene.box.y0, static_cast<float>(z));
  static const zvt::Brush grey(DefaultGrey, 0);

  if (series.labelFlags() != 0) {
    for (int i = 0; i < n; ++i) const_cast<DataSeries&>(series).labelAt(i, owner);
  }
  const float R = static_cast<float>(radius_);
  float radius = R;
  if (explosions_ != nullptr && n > 0) {
    const double m = largestExplosion(explosions_->data, n);
    if (m > 0) radius = static_cast<float>(R - m * R / 100);
  }
  // In a grid the rows stand close behind one another; the pie gives up a label's height of its radius on each
  // side (half of it at most), so that its labels stay in its own cell, clear of the pies before and behind it.
  const bool inGrid = static_cast<std::uint32_t>(owner.graphSubtype) == GraphSubtype::SeveralPies3D;
  if (inGrid && n > 1) radius = std::max(radius / 2, radius - 2 * static_cast<float>(tallestLabel(series, values)));
  const float thickness = radius * ThicknessPerRadius;
  const int steps = owner.quality->shape3DSteps;

  zvt::Group3D& group = factory.createGroup();
  std::vector<Sector> sectors;
  double a = Back;
  for (int i = 0; i < n; ++i) {
    const double share = values.percentageAt(i, true);
    const double e = a - share * TwoPi;
    const double mid = (e + a) / 2;
    zvt::Point3D at = centre;
    if (explosions_ != nullptr) {
      const DataPoint& pull = explosions_->data.at(i);
      if (pull.hasNumber() && pull.number.value() > 0) {
        const double distance = pull.number.value() * R / 100;
        at = at + zvt::Point3D(static_cast<float>(std::cos(mid) * distance), 0,
                               static_cast<float>(std::sin(mid) * distance));
      }
    }
    const zvt::Brush* brush = &grey;
    const zvt::Pen* pen = &series.pen.value();
    if (styles_ != nullptr) {
      const zvt::Style* style = styles_->data.at(i).style();
      pen = ownPenOr(style, pen);
      brush = ownBrushOr(style, brush);
    }
    zvt::Style3D& style = factory.styleRegistry().createStyle(pen, brush, 0u);

    // A slice without a share, a pie without a radius, or a slice too thin to tell its ends apart, makes nothing;
    // the one slice that holds the whole share is a full turn, whose ends coincide.
    const auto end = [&](double angle) {
      const float t = zvt::Geometry::ellipseAngle(radius, radius, static_cast<float>(angle));
      return std::pair(radius * std::cos(t), radius * std::sin(t));
    };
    const bool builds = share > 0 && radius > 0 && a - e != 0 && (share >= 1 || end(e) != end(a));
    if (builds) {
      zvt::Figure3D& sector = factory.createYPie(at, radius, radius, thickness, static_cast<float>(e),
                                                 static_cast<float>(a - e), style, steps);
      sectors.push_back({&sector, static_cast<float>(zvt::Math::normalizeAngle(mid, 0))});
      if ((values.at(i).labelFlags & NoLabelBit) == 0) build3DLabel(plot, series, i, x, z, mid, radius);
    }
    a = e;
  }

  // Back to front: the sector nearest the direction π/2 first, ties in slice order.
  std::vector<std::size_t> order(sectors.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t l, std::size_t r) {
    return pieRelativeAngle(sectors[l].mid, static_cast<float>(Back)) <
           pieRelativeAngle(sectors[r].mid, static_cast<float>(Back));
  });
  for (const std::size_t k : order) group.addObject(*sectors[k].figure);
}

int PieSeries::tallestLabel(const DataSeries& series, DataSet& values) {
  int tallest = 0;
  for (int i = 0; i < values.count(); ++i) {
    if ((values.at(i).labelFlags & NoLabelBit) != 0) continue;
    if (const auto label = pieLabel(chart(), series, values, i))
      tallest = std::max(tallest, label->getBoundingBoxHeight());
  }
  return tallest;
}

void PieSeries::build3DLabel(Plot& plot, const DataSeries& series, int i, int x, int z, double mid, float radius) {
  DataSet& values = const_cast<DataSeries&>(series).data;
  std::unique_ptr<zvt::TextObject> made = pieLabel(chart(), series, values, i);
  if (made == nullptr) return;
  // The scene draws the text object after this build; the plot keeps it as long as the figures.
  zvt::TextObject& label = plot.keepText(std::move(made));
  const int width = label.getBoundingBoxWidth();
  const int height = label.getBoundingBoxHeight();
  const bool inGrid = static_cast<std::uint32_t>(chart().graphSubtype) == GraphSubtype::SeveralPies3D;
  const float thickness = radius * ThicknessPerRadius;
  zvt::Factory3D& factory = plot.scene().factory();
  const float y0 = plot.scene().box.y0;
  if (inGrid || series.data.count() == 1) {
    const float distance = series.data.count() == 1 ? 0 : static_cast<float>(height) + radius;
    const zvt::Point3D point(static_cast<float>(x + std::cos(mid) * distance), y0 + thickness,
                             static_cast<float>(z + std::sin(mid) * distance));
    zvt::Label3D& placed = factory.createXYLabel(point, ZVAlignPointtag::Centre, &label, -1.0f);
    // Labels towards the back rise above the top face, those towards the front sink below it.
    placed.setHorizontalOffset(0);
    placed.setVerticalOffset(inGrid ? 0 : -zvt::saturate<int>(std::sin(mid) * std::max(width, height)));
    return;
  }
  // A label hangs from its slice's rim by its side towards the pie, on the face that lies towards it in the
  // picture: the bottom one below the pie's middle, the top one above it. Every slice, drawn out or not, ends
  // within the unshrunk radius.
  const PictureHeading out = rimHeading(mid, plot.pieViewAngle());
  const float rimY = out.y > 0 ? y0 : y0 + thickness;
  const float rim = static_cast<float>(radius_);
  const zvt::Point3D point(static_cast<float>(x + std::cos(mid) * rim), rimY,
                           static_cast<float>(z + std::sin(mid) * rim));
  zvt::Label3D& placed = factory.createXYLabel(point, hangingAway(out), &label, -1.0f);
  const float gap = static_cast<float>(height) * RimGapPerHeight;
  placed.setHorizontalOffset(zvt::saturate<int>(std::round(out.x * gap)));
  placed.setVerticalOffset(zvt::saturate<int>(std::round(out.y * gap)));
}

void PieSeries::build3DDoughnut(Plot&) {}

}  // namespace charttovect
