// The messages by which a business chart travels from the chunk stream to the chart component (interface 6006).
//
// The sender opens and closes blocks in pairs and sends each message inside the block it belongs to: chart
// (beginChart ... endChart) holds everything; inside it legend, axis, series (with its data, label and bubble size
// blocks), breakout, category (with its data and name blocks) and label blocks. A label block carries one datum
// message. The receiver refuses a message outside its block with exception 15, naming the message and the block.
//
// Coordinates and sizes are the section's logical units; text is 16-bit characters with a length.
#pragma once

#include "abi/ChartRecords.h"
#include "abi/Gdi.h"
#include "abi/Records.h"
#include "garvel/interfaces/Forward.h"

namespace zvt {

class ZVChart {
public:
  /// False when the receiver still holds this chart from an earlier pass and draws that one: the sender then
  /// skips the chart's records. The id is that of the change item at which the chart begins.
  virtual bool beginChart(unsigned int changeItemId, const Style& style) = 0;
  virtual void graphType(ZVGraphTypetag type) = 0;
  virtual void graphSubtype(ZVGraphSubtypetag subtype) = 0;
  virtual void graphForm(ZVGraphFormtag form) = 0;
  virtual void chartLocation(int x, int y) = 0;
  virtual void chartSize(int width, int height) = 0;
  virtual void chartBorder(const RectBorderStyle& border) = 0;
  virtual void endChart() = 0;
  virtual void plotLocation(int x, int y) = 0;
  virtual void plotSize(int width, int height) = 0;
  virtual void plotBorder(const RectBorderStyle& border) = 0;

  virtual void beginLegend() = 0;
  virtual void legendLocation(int x, int y) = 0;
  virtual void legendSize(int width, int height) = 0;
  virtual void legendBorder(const RectBorderStyle& border) = 0;
  virtual void legendFlags(unsigned int flags) = 0;
  virtual void legendItemCount(int count) = 0;
  virtual void legendPosition(unsigned int position) = 0;
  virtual void endLegend() = 0;

  virtual void beginAxis(ZVAxisTypetag type) = 0;
  virtual void axisFlags(unsigned int flags) = 0;
  virtual void axisMin(double min) = 0;
  virtual void axisMax(double max) = 0;
  virtual void axisMajorIntervalsPerTick(unsigned int intervals) = 0;
  virtual void axisMinorIntervalsPerTick(unsigned int intervals) = 0;
  virtual void axisMajorInterval(double interval) = 0;
  virtual void axisMinorInterval(double interval) = 0;
  virtual void axisMajorTicksPerLabel(unsigned int ticks) = 0;
  virtual void axisMinorTicksPerLabel(unsigned int ticks) = 0;
  virtual void axisPen(const Pen& pen) = 0;
  virtual void axisPosition(ZVAxisPositiontag position) = 0;
  virtual void axisMajorTickType(ZVChartTicktag type) = 0;
  virtual void axisMinorTickType(ZVChartTicktag type) = 0;
  virtual void axisClass(ZVAxisClasstag axisClass) = 0;
  virtual void axisCrossType(ZVAxisCrossTypetag type) = 0;
  virtual void axisBaseTimeUnit(ZVTimeUnitTypetag unit) = 0;
  virtual void axisMajorTimeUnit(ZVTimeUnitTypetag unit) = 0;
  virtual void axisMinorTimeUnit(ZVTimeUnitTypetag unit) = 0;
  virtual void axisMajorTickPen(const Pen& pen) = 0;
  virtual void axisMinorTickPen(const Pen& pen) = 0;
  virtual void axisTextStyle(const CharStyle& style) = 0;
  virtual void axisNumberFormat(unsigned int format) = 0;
  virtual void axisLabelAngle(int degrees) = 0;
  /// The display units: the scale (used when automatic is false), whether it is automatic, a value read only as
  /// zero or not, the units label's border, three flags, a value and the units label's style (may be null).
  virtual void axisScale(double scale, bool automatic, unsigned int units, const RectBorderStyle& border, bool flag1,
                         bool flag2, bool flag3, unsigned int value, const CharStyle* style) = 0;
  virtual void endAxis() = 0;
  virtual void axisMajorGridPen(ZVAxisTypetag axis, const Pen& pen) = 0;
  virtual void axisMinorGridPen(ZVAxisTypetag axis, const Pen& pen) = 0;
  virtual void title(unsigned int changeItemId, ZVChartTitleTypetag type, const GDIRECTtag& rect, bool useLocation,
                     bool useSize, const RectBorderStyle& border, ZVHorizAligntag hAlign, ZVVertAligntag vAlign,
                     const CharStyle& style) = 0;

  virtual void beginSeries(unsigned int index) = 0;
  virtual void seriesName(const unsigned short* text, unsigned int length) = 0;
  virtual void seriesType(ZVSeriesTypetag type) = 0;
  virtual void seriesClass(unsigned int seriesClass) = 0;
  virtual void seriesMarker(unsigned int shape, int size, const Pen* pen, const Brush* brush) = 0;
  virtual void seriesPlotAxis(ZVAxisTypetag axis) = 0;
  virtual void seriesCatAxis(ZVAxisTypetag axis) = 0;
  virtual void seriesFlags(unsigned int flags) = 0;
  virtual void seriesLabelFrame(const GDIRECTtag& rect, const RectBorderStyle& border) = 0;
  virtual void seriesLabelFrameFlags(bool flag1, bool flag2) = 0;
  virtual void seriesLabelPosition(unsigned int position) = 0;
  virtual void seriesLabelStyle(const CharStyle& style) = 0;
  virtual void seriesLabelFormat(unsigned int format) = 0;
  virtual void seriesLabelAngle(int degrees) = 0;
  virtual void seriesPen(const Pen& pen) = 0;
  virtual void seriesBrush(const Brush& brush) = 0;
  virtual void beginSeriesData() = 0;
  virtual void endSeriesData() = 0;
  virtual void beginSeriesLabels() = 0;
  virtual void endSeriesLabels() = 0;
  virtual void beginSeriesBubbleSize() = 0;
  virtual void endSeriesBubbleSize() = 0;
  virtual void endSeries() = 0;

  virtual void beginBreakout(unsigned int splitType, double splitValue, int value1, int value2) = 0;
  virtual void breakoutPointIndex(unsigned int index) = 0;
  virtual void endBreakout() = 0;

  virtual void beginCategory() = 0;
  virtual void beginCategoryData() = 0;
  virtual void endCategoryData() = 0;
  virtual void beginCategoryNames() = 0;
  virtual void endCategoryNames() = 0;
  virtual void categoryLabelStyle(const CharStyle& style) = 0;
  virtual void endCategory() = 0;

  virtual void barInfo(const SOBARINFOtag& info) = 0;
  /// The start angle is in tenths of a degree.
  virtual void pieInfo(const GDIPOINTtag& centre, unsigned int radius, unsigned int startAngle, unsigned int flags,
                       unsigned int holeSize, int value1, int value2, const Brush& brush) = 0;
  virtual void hiloInfo(const Pen& pen, unsigned int flags) = 0;
  /// A flags word, five view values, a second flags word, then the three walls' pens and brushes.
  virtual void threeDInfo(unsigned int flags, int view1, int view2, int view3, int view4, int view5,
                          unsigned int flags2, const Pen& wallPen1, const Pen& wallPen2, const Pen& wallPen3,
                          const Brush& wallBrush1, const Brush& wallBrush2, const Brush& wallBrush3) = 0;
  virtual void bubbleInfo(const SOBUBBLEINFOtag& info) = 0;

  virtual void beginLabel() = 0;
  virtual void labelDatum(unsigned int labelItemId, const CharStyle* style, int angle, unsigned int flags) = 0;
  virtual void textDatum(const unsigned short* text, unsigned int length, const CharStyle* style, const Pen* pen,
                         const Brush* brush, int angle, unsigned int flags) = 0;
  virtual void numberDatum(double value, const unsigned short* text, unsigned int length, const CharStyle* style,
                           const Pen* pen, const Brush* brush, int angle, unsigned int flags) = 0;
  virtual void formatDatum(const Pen* pen, const Brush* brush, int angle, unsigned int flags) = 0;
  virtual void nullDatum() = 0;
  virtual void endLabel() = 0;
  /// The plain text of the change item that the label datum just sent shows, for what the chart quotes of it (a
  /// data label that names its category); the datum goes on showing its change item.
  virtual void labelDatumText(const unsigned short* text, unsigned int length) = 0;
};

}  // namespace zvt
