// Pies and doughnuts. One drawable series takes every data series of a pie chart and sorts them by role: value
// series (one pie or one ring each), the first explosion series (how far slice i moves out, in percent of the
// radius), the first style series (the pen and brush of slice i) and a fourth role that is kept unread.
//
// One pie is drawn alone, several in a centred grid, or all value series as the rings of one doughnut. Slice
// angles are radians from +x towards +y in single precision; the first slice starts straight up (3π/2) plus the
// chart's start angle, and slices run clockwise on the page unless the chart asks for the reverse direction.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "abi/Gdi.h"
#include "garvel/component/charttovect/model/DataSet.h"
#include "garvel/component/charttovect/series/DrawableSeries.h"
#include "garvel/glyph/TextObject.h"

namespace zvt {
class Pen;
class Brush;
}  // namespace zvt

namespace charttovect {

/// The grid that n pies are laid out in: rows, columns and the number of pies in the (centred) last row. The pies
/// stand 2r wide with gaps of 30% of their radius r between them, the grid centred where one pie would stand.
struct PieGrid {
  int rows = 1, columns = 1, lastRow = 1;

  /// The largest radius at which the grid fits into width by height.
  std::int64_t radiusWithin(int width, int height) const;
  /// Visits the centres of the n pies of radius r in order, row by row, the rows running along y.
  void forEachCentre(GDIPOINTtag centre, std::int64_t r, int n,
                     const std::function<void(int k, int x, int y)>& visit) const;
};
PieGrid pieGrid(int pies);

/// The largest explosion amount of points 0 to n - 1 (at least 0); 137 when the set has fewer points.
double largestExplosion(const DataSet& explosions, int n);

/// Angular distance between two slice angles, the short way round.
float pieRelativeAngle(float a, float b);

class PieSeries final : public DrawableSeries {
public:
  PieSeries(Chart& chart, ZVSeriesTypetag type) : DrawableSeries(chart, type, false) {}
  void render(Plot& plot, int x, int y, zvt::ZVVect& vect, zvt::ZVText& text) override;
  /// Value series join the members; the explosion, style and fourth role series are only kept by role.
  bool onSeriesAdded(const DataSeries& series) override;

  /// Draws the slices of `values` around (cx, cy); `series` gives the label flags, pen and label styles. Once the
  /// labels have had their room, `beforeSlices` learns the radius that the slices are drawn at.
  void render2DPie(Plot& plot, const DataSeries& series, DataSet& values, DataSet* explosions, int cx, int cy,
                   int radius, float start, const zvt::Pen& pen, zvt::ZVVect& vect, GDIPOINTtag* firstEdge = nullptr,
                   GDIPOINTtag* lastEdge = nullptr, const std::function<void(int radius)>& beforeSlices = {});
  /// Draws one ring per series around (cx, cy) within radius, the first series innermost.
  void render2DDoughnut(const std::vector<DataSeries*>& rings, DataSet* explosions, int cx, int cy, int radius,
                        zvt::ZVVect& vect);

  /// Splits the points of the first value series into those that stay in the main pie, followed by one Other
  /// slice holding their total, and those that break out into the second pie or bar.
  void setBreakoutSeries(const DataSeries& series, DataSet* explosions);
  /// Draws the main pie, the second pie or bar, and the connectors between them.
  void render2DBreakoutPie(Plot& plot, DataSeries& series, DataSet* explosions, zvt::ZVVect& vect);
  int breakoutCount() const { return breakoutCount_; }
  int secondRadius() const { return secondRadius_; }
  GDIPOINTtag secondCentre() const { return secondCentre_; }

  const std::vector<DataSeries*>& valueSeries() const { return values_; }
  int radius() const { return radius_; }
  GDIPOINTtag centre() const { return centre_; }
  PieGrid grid() const { return grid_; }

  /// 3D charts: the pie of the first value series, or a grid of pies for the grid subtype, in the plot's scene.
  void build3D(Plot& plot) override;
  /// One pie of the series standing on the scene's floor about (x, z).
  void build3DPie(Plot& plot, const DataSeries& series, int x, int z);
  /// The label of point i of the series at the slice's mid angle about the pie centre (x, z).
  void build3DLabel(Plot& plot, const DataSeries& series, int i, int x, int z, double mid, float radius);
  /// The height of the tallest label of the points.
  int tallestLabel(const DataSeries& series, DataSet& values);
  /// There are no 3D doughnuts: nothing is built.
  void build3DDoughnut(Plot& plot);

private:
  /// The pen and brush of slice i: the style series' point i, else the given pen and solid grey.
  /// A point with a style index takes that point's style instead, and index -1 the chart's pie brush.
  std::pair<const zvt::Pen*, const zvt::Brush*> sliceStyle(const DataPoint& point, int i, const zvt::Pen& pen) const;
  void breakoutSizes(const Plot& plot);
  /// A connector from p to the second pie, whose slices are drawn at `radius`.
  void tangentLine(GDIPOINTtag p, DataSet* explosions, float start, int radius, const zvt::Pen& pen, zvt::ZVVect& vect);

  std::vector<DataSeries*> values_;
  DataSeries* explosions_ = nullptr;
  DataSeries* styles_ = nullptr;
  DataSeries* fourth_ = nullptr;
  int radius_ = 0;
  GDIPOINTtag centre_{};
  /// The plot's box, which the pie's outside labels keep within: clear of the titles and the legend.
  GDIRECTtag labelRoom_{};
  PieGrid grid_;
  int breakoutCount_ = 0;
  DataSet mainValues_, mainExplosions_, secondValues_, secondExplosions_;
  int secondRadius_ = 0;
  GDIPOINTtag secondCentre_{};
};

/// The label of point i of a pie's values, laid out, centred and ready to draw: its data label, else the text of
/// its change item; null when it has neither. It copies the style of the series' point that the slice stands for:
/// the point of its style index when it has one (the Other slice, index -1, copies none), else point i.
std::unique_ptr<zvt::TextObject> pieLabel(Chart& chart, const DataSeries& series, DataSet& values, int i);

/// Whether a label of the given size centred at `angle` and `distance` from the pie centre lies within the slice
/// from start to end (end below start when reverse) and within the pie, corner by corner.
bool labelFitsSlice(int width, int height, double angle, int distance, int radius, double start, double end,
                    bool reverse);
/// Whether the segment from a to b enters the circle.
bool lineCrossesPieChart(GDIPOINTtag a, GDIPOINTtag b, GDIPOINTtag centre, int radius, bool testA);

}  // namespace charttovect
