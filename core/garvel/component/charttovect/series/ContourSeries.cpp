// The contour surface. Vertex (k, i) stands at x = dx·i, y = the value's offset and z = dz·k from the box's lower
// corner, dx and dz being the category and series intervals. A cell between rows r and r + 1 and columns c − 1 and
// c is split along the diagonal whose ends differ less in height, so that the surface folds where the data bends.
// Triangles that touch a point without a value (a null point, or a row shorter than the longest) are left out.
//
// Bands: with m major ticks t1 < ... < tm, band 0 lies below the floor and band m above tm (or above the last
// tick when that one is minor); band b between them runs from the tick before to its own tick and takes colour
// b − 1 of the colour series, counted round. A figure takes the band that its vertical extent fits best.
#include "garvel/component/charttovect/series/ContourSeries.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "garvel/component/charttovect/Chart.h"
#include "garvel/scene3d/Scene3D.h"
#include "zvt/base/Exception.h"

namespace charttovect {

namespace {

constexpr auto ContourType = static_cast<ZVSeriesTypetag>(DrawableType::Contour);
constexpr auto ContourColourType = static_cast<ZVSeriesTypetag>(SeriesRole::ContourColours);
/// The wire form: bands have edges and no fill.
/// How the band styles render.
constexpr std::uint32_t BandRendering = 3;
/// Surface triangles are seen from both sides, and are drawn.
constexpr unsigned int TwoSidedFace = static_cast<unsigned int>(zvt::FaceFlag::TwoSided);
constexpr int DrawnState = 1;
/// The cutting plane through (0, e, 0), (0, e, 1000) and (1000, e, 0).
constexpr float PlaneSpan = 1000.0f;

/// Colour b − 1 of the colour series, as a band style: its pen and, unless the chart is a wire frame, its brush.
zvt::Style3D& bandStyle(zvt::Factory3D& factory, const DataSeries& colours, int b, bool wire) {
  const int count = colours.data.count();
  if (count == 0) return factory.defaultStyle();
  const zvt::Style* style = colours.data.at((b - 1) % count).style();
  const zvt::Pen* pen = style != nullptr ? style->pen() : nullptr;
  const zvt::Brush* brush = style != nullptr ? style->brush() : nullptr;
  if (pen == nullptr && brush == nullptr) return factory.defaultStyle();
  if (pen != nullptr && pen->isNull()) pen = nullptr;
  if (wire || (brush != nullptr && brush->isNull())) brush = nullptr;
  return factory.styleRegistry().createStyle(pen, brush, BandRendering);
}

/// A cell's corners: e and d on the nearer row, a and b on the farther one, e and a in the earlier column.
using Triangle = std::array<zvt::Vertex3D*, 3>;

/// The cell's two triangles, split along the diagonal whose ends differ less in height. With a corner missing, the
/// diagonal that avoids it keeps the other three corners as one triangle.
std::array<Triangle, 2> splitCell(zvt::Vertex3D* e, zvt::Vertex3D* d, zvt::Vertex3D* a, zvt::Vertex3D* b) {
  bool alongAD;
  if (a == nullptr || d == nullptr) {
    alongAD = false;
  } else if (b == nullptr || e == nullptr) {
    alongAD = true;
  } else {
    alongAD = std::fabs(d->y - a->y) > std::fabs(e->y - b->y);
  }
  if (alongAD) return {Triangle{a, b, d}, Triangle{d, e, a}};
  return {Triangle{b, d, e}, Triangle{e, a, b}};
}

/// A tick of the value axis as an elevation of the scene.
struct Level {
  float elevation;
  bool major;
};

/// The m + 1 bands of m cuts: below the floor and above the last band the default style; between them, the band
/// that each major tick (or a minor last tick) closes on the one before.
std::vector<ElevationStyle> elevationBands(const std::vector<Level>& levels, int cuts, const zvt::Box3D& box,
                                           zvt::Factory3D& factory, const DataSeries& colours, bool wire) {
  std::vector<ElevationStyle> bands(static_cast<std::size_t>(cuts + 1));
  bands.front() = {0, box.y0, &factory.defaultStyle()};
  bands.back() = {box.y1, 0, &factory.defaultStyle()};
  int b = 1;
  const Level* previous = nullptr;
  for (std::size_t t = 0; t < levels.size(); ++t) {
    const Level& level = levels[t];
    if (!level.major && t + 1 != levels.size()) continue;
    if (previous != nullptr && b <= cuts) {
      bands[static_cast<std::size_t>(b)] = {previous->elevation, level.elevation,
                                            &bandStyle(factory, colours, b, wire)};
      ++b;
    }
    previous = &level;
  }
  return bands;
}

/// The band that a figure from lo to hi fits: below the first band's top or above the last band's bottom it takes
/// those; else the middle band before the first whose misfit rises, or the last middle band.
int fittingBand(const ElevationStyle* bands, int count, float lo, float hi) {
  const float e0 = bands[0].high;
  const float eL = bands[count - 1].low;
  if (std::fabs(e0 - lo) > std::fabs(e0 - hi)) return 0;
  if (std::fabs(eL - hi) > std::fabs(eL - lo)) return count - 1;
  if (count <= 2) return 0;
  const auto misfit = [&](const ElevationStyle& band) {
    const float below = lo < band.low ? band.low - lo : lo > band.high ? lo - band.high : 0.0f;
    const float above = hi > band.high ? hi - band.high : hi < band.low ? band.low - hi : 0.0f;
    return below + above;
  };
  float previous = misfit(bands[1]);
  for (int b = 2; b <= count - 2; ++b) {
    const float score = misfit(bands[b]);
    if (score > previous) return b - 1;
    previous = score;
  }
  return count - 2;
}

}  // namespace

bool ContourSeries::onSeriesAdded(const DataSeries& series) {
  if (series.type() == ContourType) contours_.push_back(&series);
  if (series.type() != ContourColourType) return true;
  if (colours_ == nullptr) colours_ = &series;
  return false;
}

void ContourSeries::build3D(Plot& plot) {
  Chart& owner = chart();
  // A colour series whose axes differ from the contours' went to another drawable series.
  const DataSeries* colours = colours_ != nullptr ? colours_ : owner.seriesList.dataSeriesByType(ContourColourType);
  if (colours == nullptr) {
    throw zvt::Exception(Result::Unsupported, "A ZVSERIESTYPE_CONTOURCOLOR series is required for all contour charts");
  }
  const Axis* categoryAxis = catAxis();
  if (categoryAxis == nullptr) throw zvt::Exception(Result::Unsupported, "Data series has no cat axis");
  const Axis* seriesAxis = owner.axisByTypeWithFallback(axisType(AxisType::Z1));
  if (seriesAxis == nullptr) {
    owner.log.logWarning("A contour chart needs a Z axis; its surface is not built");
    return;
  }
  const auto dx = static_cast<float>(std::abs(categoryAxis->majorIntervalWidth()));
  const auto dz = static_cast<float>(std::abs(seriesAxis->majorIntervalWidth()));
  zvt::Scene3D& scene = plot.scene();
  zvt::Factory3D& factory = scene.factory();
  const zvt::Box3D& box = scene.box;
  zvt::Group3D& surface = factory.createGroup();

  // The grid's vertices, row by row; a point without a value has none.
  const int n = getValueCount();
  const int rows = static_cast<int>(contours_.size());
  std::vector<zvt::Vertex3D*> grid;
  for (int k = 0; k < rows; ++k) {
    for (int i = 0; i < n; ++i) {
      const int offset = plot.getYCoord(*contours_[static_cast<std::size_t>(k)], i);
      zvt::Vertex3D& v =
          factory.vertices().addVertex(dx * static_cast<float>(i) + box.x0,
                                       box.y0 + static_cast<float>(offset == Axis::INVALID_VALUEPOS ? 0 : offset),
                                       static_cast<float>(k) * dz + box.z0);
      grid.push_back(offset == Axis::INVALID_VALUEPOS ? nullptr : &v);
    }
  }
  const auto vertex = [&](int k, int i) { return grid[static_cast<std::size_t>(k) * static_cast<std::size_t>(n) + i]; };
  for (int r = rows - 2; r >= 0; --r) {
    for (int c = 1; c < n; ++c) {
      zvt::Vertex3D* e = vertex(r, c - 1);
      zvt::Vertex3D* d = vertex(r, c);
      zvt::Vertex3D* a = vertex(r + 1, c - 1);
      zvt::Vertex3D* b = vertex(r + 1, c);
      zvt::Group3D& cell = factory.createGroup();
      surface.addObject(cell);
      for (const Triangle& t : splitCell(e, d, a, b)) {
        if (t[0] == nullptr || t[1] == nullptr || t[2] == nullptr) continue;
        zvt::Figure3D& triangle = factory.createTriangle(*t[0], *t[1], *t[2], factory.defaultStyle(), TwoSidedFace);
        triangle.setDrawState(DrawnState);
        cell.addObject(triangle);
      }
    }
  }

  if (contours_.empty()) return;
  const DataSeries& first = *contours_.front();
  const Axis* valueAxis = first.plotAxis;
  if (valueAxis == nullptr) throw zvt::Exception(Result::Unsupported, "Data series has no plot axis");
  // Elevations of the ticks; a tick that the axis cannot place (a logarithmic axis at 0 or below) is passed over.
  std::vector<Level> levels;
  for (const AxisTick& tick : valueAxis->ticks()) {
    const int offset = plot.getYCoord(first, tick.value, 0);
    if (offset != Axis::INVALID_VALUEPOS) levels.push_back({box.y0 + static_cast<float>(offset), tick.major});
  }
  int cuts = 0;
  for (const Level& level : levels) {
    if (!level.major) continue;
    const float e = level.elevation;
    surface.divide(
        zvt::Plane3D(zvt::Vertex3D(0, e, 0), zvt::Vertex3D(0, e, PlaneSpan), zvt::Vertex3D(PlaneSpan, e, 0)));
    ++cuts;
  }
  if (cuts == 0) return;

  const bool wire = static_cast<std::uint32_t>(owner.graphForm) == GraphForm::Wire;
  const std::vector<ElevationStyle> bands = elevationBands(levels, cuts, box, factory, *colours, wire);
  applyElevationStyles(surface, bands.data(), static_cast<int>(bands.size()));
}

void ContourSeries::applyElevationStyles(zvt::Object3D& object, const ElevationStyle* bands, int count) {
  if (zvt::ComplexObject3D* group = object.asGroup()) {
    for (int i = 0; i < group->objectCount(); ++i) applyElevationStyles(group->objectAt(i), bands, count);
    return;
  }
  zvt::Figure3D* figure = object.asFigure();
  if (figure == nullptr) {
    throw zvt::Exception(Result::Unsupported, "Unexpected object type in ContourSeries::applyElevationStyle");
  }
  const zvt::Box3D extent = figure->boundingBox();
  // A triangle without area kept no face: there is nothing to colour.
  if (extent.isEmpty() || count < 1) return;
  zvt::Style3D* style = bands[fittingBand(bands, count, extent.y0, extent.y1)].style;
  if (style == nullptr) return;
  figure->setStyle(*style);
  // A band without pen and brush shows nothing.
  if (!style->hasPen() && !style->hasBrush()) figure->setDrawState(zvt::Object3D::kHidden);
}

}  // namespace charttovect
