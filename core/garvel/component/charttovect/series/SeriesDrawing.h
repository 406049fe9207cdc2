// What the series classes share when they draw in 2D: a member series turned into plot points, segments clipped to
// the plot box, series lines broken at missing values, smooth lines, fills down to the base line or between two
// lines, markers, and data labels beside their points.
//
// Points are plot-relative (origin at the plot box's top-left, y downward); every drawing call adds the plot's
// origin (x, y). A coordinate of Axis::INVALID_VALUEPOS marks a point without a plottable value. Products of
// coordinates are taken in 64 bits and saturated back, so that far-away points cannot overflow.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "abi/Gdi.h"
#include "garvel/component/charttovect/axis/Axis.h"
#include "garvel/glyph/TextObject.h"

namespace zvt {
class Brush;
class Marker;
class Pen;
class ZVText;
class ZVVect;
}  // namespace zvt

namespace charttovect {

/// Bits of a point's or a series' label flags that the drawings share: no label at all, and where a point's own
/// label goes (any of these set overrides the series' place).
inline constexpr unsigned int NoLabelBit = 0x80000000;
inline constexpr unsigned int PositionBits = 0x3FF;

class Chart;
class DataSeries;
class Plot;
class DataPoint;
struct SeriesMarker;

using Points = std::vector<GDIPOINTtag>;

/// How a segment fared against the plot box.
enum class Clip {
  Outside = 0,  ///< nothing of it is drawn
  Inside = 1,   ///< both ends inside, unchanged
  Leaves = 2,   ///< the second end was moved onto the edge
  Enters = 3,   ///< the first end was moved onto the edge
};

/// Whether a plot axis of this type carries its values up and down the page.
bool carriesValuesVertically(ZVAxisTypetag type);
bool isInvalid(const GDIPOINTtag& p);

/// One point per point of the series, placed by the plot (the category or X value across, the value along).
Points seriesPoints(Chart& chart, const Plot& plot, const DataSeries& series);
/// Where the value v of a series stands at category index i.
GDIPOINTtag valuePoint(const Plot& plot, const DataSeries& series, double value, int i);

/// Where the segment from `inside` to `outside` crosses the box edge (one edge only: the first that it passes).
GDIPOINTtag intersectPoint(const Plot& plot, const GDIPOINTtag& inside, const GDIPOINTtag& outside);
Clip clipSegment(const Plot& plot, GDIPOINTtag& a, GDIPOINTtag& b);

/// The points as polylines, each segment clipped; a segment that is outside, along the edge or touches a missing
/// point breaks the line. A null pen or fewer than two points draw nothing.
void drawSeriesLine(const Plot& plot, int x, int y, const Points& points, const zvt::Pen& pen, zvt::ZVVect& vect);
/// A smooth curve through each run of plottable points, as line pieces clipped to the box.
void drawSeriesSmoothLine(const Chart& chart, const Plot& plot, int x, int y, const Points& points, const zvt::Pen& pen,
                          zvt::ZVVect& vect);

/// The value coordinate of the base line: the category axis's cross value held within the plot axis's range.
int baseLine(const DataSeries& series);
/// With `toBase`, the area between the points and the base line, one polygon for each run on one side of it;
/// without, the closed outline that the points describe. Drawn without an outline pen.
void fillSeries(const Plot& plot, const DataSeries& series, int x, int y, const Points& points, bool toBase,
                const zvt::Brush& brush, zvt::ZVVect& vect);

/// The series' marker at every point inside the box. The shapes None and Nothing are no marker.
void drawMarkers(const Plot& plot, int x, int y, const Points& points, const DataSeries& series, zvt::ZVVect& vect);
/// The series' marker at every one of the points, which are in page coordinates, whether inside the box or not.
void drawMarkersAtAll(const Points& points, const DataSeries& series, zvt::ZVVect& vect);
bool hasMarker(const SeriesMarker& marker);
/// One marker centred on (x, y) in page coordinates, outlined with the pen and, when its shape has an inside, filled.
void drawMarkerShape(const zvt::Marker& marker, int x, int y, const zvt::Pen& pen, const zvt::Brush& brush,
                     zvt::ZVVect& vect);
/// Half the marker's size when it has one, the allowance that labels keep clear of it.
int markerAllowance(const SeriesMarker& marker);

/// The gap between neighbouring groups of bars, in bar widths and in single precision: with n members, gap g and
/// overlap o as fractions, G = ((o + (n - o n)) g) / (1 - g). The gap counts in 0 to 99 percent and an overlap above
/// 100 as 100, so that the divisors stay positive.
float barGapUnits(int members, int gapPercent, int overlapPercent);
/// The overlap of neighbouring bars as a fraction of a bar's width, as barGapUnits takes it.
float overlapFraction(int overlapPercent);

/// A point's own pen or brush where its style gives one, else the fallback.
const zvt::Pen* ownPenOr(const zvt::Style* style, const zvt::Pen* fallback);
const zvt::Brush* ownBrushOr(const zvt::Style* style, const zvt::Brush* fallback);

/// Columns and bars are one drawing turned a quarter: a column stands across x and grows along y, a bar grows
/// along x and stands across y. This maps the two directions, across the categories and along the values, onto x
/// and y, for clustered and stacked bars alike.
class BarFrame {
public:
  explicit BarFrame(bool columns) : columns_(columns) {}
  bool columns() const { return columns_; }

  /// Plot-relative place of point i's own value (Axis::INVALID_VALUEPOS for a null point), or of a given value.
  int valueAt(const Plot& plot, const DataSeries& series, int i) const;
  int valueAt(const Plot& plot, const DataSeries& series, double value, int i) const;
  /// Plot-relative place of category i, as a date axis gives it.
  int categoryAt(const Plot& plot, const DataSeries& series, int i) const;
  /// The plot's size along the values and across the categories.
  int valueExtent(const Plot& plot) const;
  int categoryExtent(const Plot& plot) const;
  /// The coordinate of the plot's origin in either direction.
  int valueOrigin(int x, int y) const { return columns_ ? y : x; }
  int categoryOrigin(int x, int y) const { return columns_ ? x : y; }
  /// The point at `across` on the categories and `along` on the values.
  GDIPOINTtag point(int across, int along) const {
    return columns_ ? GDIPOINTtag{across, along} : GDIPOINTtag{along, across};
  }
  /// The rectangle between two category edges and two value ends, in drawing coordinates.
  void rect(zvt::ZVVect& vect, int acrossFrom, int acrossTo, int alongFrom, int alongTo, const zvt::Pen* pen,
            const zvt::Brush* brush) const;
  /// A line across a bar from one category edge to the other at `along`.
  void lineAcross(zvt::ZVVect& vect, int acrossFrom, int acrossTo, int along, const zvt::Pen& pen) const;
  /// The inset of a label from a bar's end: a sixteenth of an inch of the section's resolution along the values.
  int labelInset(const Chart& chart) const;
  /// Half a laid-out label's size along the values.
  int halfLabel(const zvt::TextObject& label) const;

private:
  bool columns_;
};

// Data labels.

/// Where a label goes beside its point.
enum class LabelPlace { Left, Centre, Above, Below, Right };

/// The place from the point's flags when any of its position bits is set, else from the series' flags.
LabelPlace labelPlace(unsigned int pointFlags, unsigned int seriesFlags);

struct LabelAnchor {
  int x = 0, y = 0;
  ZVAlignPointtag align = ZVAlignPointtag::Centre;
};

/// Places a laid-out label at distance d from (px, py). A turned label moves out further by half its turned
/// extent, worked out from its unturned size, and is centred on its anchor.
LabelAnchor placeLabel(LabelPlace place, int px, int py, int d, const zvt::TextObject& label,
                       std::optional<float> radians);

/// Which character style a label starts from.
enum class LabelStyleFallback {
  SeriesStyle,  ///< the series' label style as it stands
  AxisLabels,   ///< the series' label style when one was given, else the plot axis's tick labels, else defaults
};

/// How the series families make their labels differ only in these.
struct LabelOptions {
  bool wrap = true;
  LabelStyleFallback style = LabelStyleFallback::AxisLabels;
  /// Lines of a wrapped label centred on each other, as the chart sets its labels, rather than flush left.
  bool centred = true;
  /// A literal text wraps at this width when it is above 0.
  std::optional<int> formatWidth;
  /// Whether the measured size becomes the format size after the layout, so that the box stays as measured.
  enum class Measure { Free, Kept, KeptForChangeItems } measure = Measure::Free;
};

/// A label of `point` of the series, laid out: over `chars` when given, else over the point's change item, else
/// none. It turns by the point's angle when its flags say so, else by the series' angle, and `ownStyle` (the
/// point's own style, as a rule) is copied over its character style.
std::unique_ptr<zvt::TextObject> makeLabel(const Chart& chart, const DataSeries& series, const DataPoint& point,
                                           const unsigned short* chars, const zvt::Style* ownStyle, zvt::ZVText& text,
                                           const LabelOptions& options);
/// The label of point i of a series, or null when the point has none: no label flags, the point's no-label bit,
/// or neither a composed text nor a change item.
std::unique_ptr<zvt::TextObject> makeDataLabel(Chart& chart, DataSeries& series, int i, zvt::ZVText& text,
                                               const LabelOptions& options = {});
/// The rotation that applies to a point's label: the point's own angle when its flags say so, else the series'.
std::optional<float> labelRadians(const DataSeries& series, const DataPoint& point);
std::optional<float> labelRadians(const DataSeries& series, int i);
bool labelHidden(const DataSeries& series, int i);

/// Labels beside their points (lines, scatters, bubbles) keep a sixteenth of an inch from them.
inline constexpr double PointLabelInches = 1.0 / 16;
/// That distance in drawing units, at the section's horizontal resolution.
int pointLabelDistance(const Chart& chart);

/// The labels of a series at its points that lie inside the box, each at `inches` of the section's resolution
/// (plus the marker allowance) from its point.
void drawLabels(Chart& chart, const Plot& plot, DataSeries& series, int x, int y, const Points& points, double inches,
                zvt::ZVText& text);

/// A 64-bit result brought back to 32 bits.
int saturate(std::int64_t value);

}  // namespace charttovect
