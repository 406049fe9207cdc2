// One business chart: the root of its model and its layout. The chart component creates it when a chart begins,
// the chart messages fill it, `setup` resolves what the host left open and completes the model when the chart
// ends, `layout` places titles, legend and plot area inside the chart's box, and `render` draws it.
//
// The chart owns everything in it: the series list (data series, categories, drawable series), the axes, the
// titles, the legend and the plot. It is also the way by which they reach the host: the log for warnings, the
// section's chunk information, and the ZVVect and ZVText outputs.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "abi/ChartRecords.h"
#include "abi/Gdi.h"
#include "garvel/component/charttovect/axis/Axis.h"
#include "garvel/component/charttovect/layout/Legend.h"
#include "garvel/component/charttovect/layout/Plot.h"
#include "garvel/component/charttovect/layout/PlotArea.h"
#include "garvel/component/charttovect/layout/Title.h"
#include "garvel/component/charttovect/model/SeriesList.h"
#include "garvel/glyph/LinearComposition.h"
#include "garvel/interfaces/ZVChunkerInfo.h"
#include "garvel/interfaces/ZVText.h"
#include "garvel/interfaces/ZVVect.h"
#include "garvel/support/QualitySettings.h"
#include "garvel/support/SettableValue.h"
#include "zvt/base/Log.h"
#include "zvt/style/RectBorderStyle.h"

namespace charttovect {

/// Graph types of the host that the model's rules name.
enum class GraphType : std::uint32_t {
  None = 0,
  Bar = ZVGraphTypes::Bar,
  Column = ZVGraphTypes::Column,
  Line = ZVGraphTypes::Line,
  Pie = ZVGraphTypes::Pie,
  Area3D = ZVGraphTypes::Area3D,
  Radar = ZVGraphTypes::Radar,
  Contour = ZVGraphTypes::Contour,
  Line3D = ZVGraphTypes::Line3D,
  Scatter = 16,
  Bubble = 17,
  SmoothScatter = 22,
  Stock = 23
};

/// Graph subtypes of the host that the model's rules name: those of the graph class (Plain to HundredPercent3D),
/// and these.
namespace GraphSubtype {
using namespace ::ZVGraphSubtypes;
/// 3D on three axes, the series one behind the other along Z.
inline constexpr std::uint32_t ThreeAxes3D = 0x10002;
/// 3D lines, each series a ribbon of its own along Z.
inline constexpr std::uint32_t Ribbons3D = 0x20002;
/// Pies: with a breakout of small slices, and several pies side by side, flat or seen from the front in 3D.
inline constexpr std::uint32_t Breakout = 0x1001, SeveralPies = 0x2001, SeveralPies3D = 0x2002;
/// Scatters whose lines are curves: smoothed, cubic splines and B-splines.
inline constexpr std::uint32_t SmoothScatter = 0x2004001, CubicSpline = 0x4004001, BSpline = 0x8004001;
/// The subtype that an Area3D chart gets when it names none.
inline constexpr std::uint32_t DefaultArea3D = 0x300021;
/// A plain scatter, the subtype that scatter charts get when they name none.
inline constexpr std::uint32_t Scatter = 0x4001;
}  // namespace GraphSubtype

/// Graph forms of the host that the model's rules name.
namespace GraphForm {
inline constexpr std::uint32_t Box = 1;
/// Radars and contours: filled areas, or lines alone.
inline constexpr std::uint32_t Filled = 0x27, Wire = 0x28;
inline constexpr std::uint32_t Markers = 0x10008, ScatterLines = 0x20009, LinesAndMarkers = 0x3000A;
/// The two area forms, drawn alike.
inline constexpr std::uint32_t Area = 0x4000B, AreaVariant = 0xC000D;
inline constexpr std::uint32_t Pies = 0x400014, Doughnut = 0x800016;
/// A breakout's forms: its small slices as a second pie or as a bar, and the doughnut with a breakout.
inline constexpr std::uint32_t SecondPie = 0x2400018, BreakoutBar = 0x2500019, BreakoutDoughnut = 0x2900020;
/// Stock charts, by the values their series give: open, high, low, close and volume.
inline constexpr std::uint32_t StockHighLow = 0x30000021, StockOpenHighLow = 0x38000022;
inline constexpr std::uint32_t StockHighLowClose = 0x70000023, StockOpenHighLowClose = 0x78000024;
inline constexpr std::uint32_t StockVolumeHighLowClose = 0x74000025, StockVolumeOpenHighLowClose = 0x7C000026;
}  // namespace GraphForm

struct PieInfo {
  GDIPOINTtag centre{};
  unsigned int radius = 0, startAngle = 0, flags = 0, holeSize = 0;
  int value1 = 0, value2 = 0;
  zvt::Brush brush;
};

struct BreakoutInfo {
  bool set = false;
  unsigned int splitType = 0;
  double splitValue = 0;
  int value1 = 0, value2 = 0;
};

/// The free room of one layout run: what is left, and the bands on each side of everything placed so far.
struct AVAILABLEAREAtag {
  GDIRECTtag available, leftBand, topBand, rightBand, bottomBand;
};

class Chart {
public:
  Chart(zvt::Log& log, zvt::ZVChunkerInfo& chunkerInfo, zvt::ZVVect& vect, zvt::ZVText& text,
        const zvt::QualitySettings& quality);
  Chart(const Chart&) = delete;
  Chart& operator=(const Chart&) = delete;
  ~Chart();

  void setSize(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }
  void setGraphLocation(int x, int y) { graphLocation.set({x, y}); }
  void setGraphSize(int width, int height) { graphSize.set({width, height}); }
  void setBreakoutInfo(unsigned int splitType, double splitValue, int value1, int value2);
  void setPieInfo(const GDIPOINTtag& centre, unsigned int radius, unsigned int startAngle, unsigned int flags,
                  unsigned int holeSize, int value1, int value2, const zvt::Brush& brush);
  void setLegendPositionFlags(unsigned int flags);

  Legend& createLegend();
  Title& createTitle();
  Axis& createAxis(ZVAxisClasstag axisClass);
  Axis* axisByClass(ZVAxisClasstag axisClass) const;
  Axis* axisByType(ZVAxisTypetag type) const;
  /// The axis of the type, or else that of its partner (X1 and X2, Y1 and Y2, Z1 and Z2).
  Axis* axisByTypeWithFallback(ZVAxisTypetag type) const;
  void setAxisTitle(ZVAxisTypetag type, Title& title);

  /// Forgets the positions and sizes that the messages gave, so that the layout places everything itself.
  void resetLayout();
  void setup();
  /// Lays the chart out; a plot too small for all the chart's text gets room by leaving out, in this order, the
  /// data labels, the axis titles and the legend.
  void layout();
  void render(int x, int y);

  bool is3D() const { return (static_cast<unsigned int>(graphSubtype) & ThreeDSubtypeBit) != 0; }
  GraphType type() const { return static_cast<GraphType>(graphType); }
  GDIRECTtag plotBox() const { return plotArea.plotBox(); }
  GDIRECTtag plotAreaBox() const { return plotArea.usedBox(); }

  static constexpr unsigned int ThreeDSubtypeBit = 0x2;
  /// What the log says when the titles and the legend leave the plot no room, so that nothing of the chart is drawn.
  static constexpr const char* NoRoomWarning = "Chart.layout(): No room left for the plot area; the chart is not drawn";
  /// What the log says when the values of an axis lie further apart than a double holds.
  static constexpr const char* CrampedWarning =
      "Chart.layout(): The plot is too small for all the chart's text; data labels, axis titles or the legend are "
      "left out";
  static constexpr const char* SpanBeyondDoublesWarning =
      "Chart.layout(): The values of an axis span more than a double holds; the chart is not drawn";

  zvt::Log& log;
  /// Logs a warning unless this chart has logged it already: a setup or layout that runs again tells nothing new.
  void warnOnce(const std::string& message);
  zvt::ZVChunkerInfo& chunkerInfo;
  zvt::ZVVect& vect;
  zvt::ZVText& text;
  const zvt::QualitySettings* quality;
  bool noRoom = false;
  /// Left out of a chart too small for them, in this order.
  bool dataLabelsLeftOut = false, axisTitlesLeftOut = false, legendLeftOut = false;
  ZVGraphTypetag graphType{};
  ZVGraphSubtypetag graphSubtype{};
  ZVGraphFormtag graphForm{};
  GDIPOINTtag location{};
  zvt::RectBorderStyle border;
  std::unique_ptr<Legend> legend;
  /// Where the layout put the legend, relative to the chart; made with the legend.
  std::unique_ptr<zvt::GlyphPos> legendPos;
  unsigned int legendPositionFlags = 0;
  std::vector<std::unique_ptr<Title>> titles;
  /// The titles that have a location of their own, as setup found them; each record says where the title goes.
  std::vector<std::unique_ptr<zvt::GlyphPos>> freeTitlePositions;
  /// The other chart titles, one below the other, the first on top.
  zvt::LinearComposition titleStack{1, 1, ZVLinearDirectiontag::TopToBottom, ZVHorizAligntag::Centre,
                                    ZVVertAligntag::Top};
  zvt::GlyphPos titleStackPos{titleStack, 0, 0};
  std::vector<std::unique_ptr<Axis>> axes;
  zvt::SettableValue<GDIPOINTtag> graphLocation;
  zvt::SettableValue<GDIPOINTtag> graphSize;
  SOBARINFOtag barInfo{};
  SOBUBBLEINFOtag bubbleInfo{};
  PieInfo pieInfo;
  BreakoutInfo breakoutInfo;
  std::vector<unsigned int> breakoutPoints;
  zvt::Pen hiloPen;
  unsigned int hiloFlags = 0;
  std::unique_ptr<zvt::RectBorderStyle> plotBorder;
  SeriesList seriesList;
  Plot plot;
  PlotArea plotArea;

private:
  std::set<std::string> warned_;
  void setupZAxis();
  void setupDefaults();
  void exchangeXAndY();
  void setupRadarAndPieAxes();
  void setupTitles();
  void setupAxes();

  int width_ = 0, height_ = 0;
  void layoutLegend(AVAILABLEAREAtag& area, int margin, bool givenPlot, const GDIRECTtag& box);
  void layoutOnce();
  /// Leaves out the next of the data labels, the axis titles and the legend when the plot is smaller than a few
  /// lines of text; answers whether the chart must be laid out again.
  bool giveWayToThePlot();
  void leaveOut(const char* warning = NoRoomWarning);
};

/// Cuts a placed box out of the free room: the largest of the four pieces beside it is kept, and the bands move.
void excludeGlyphRect(const GDIRECTtag& box, AVAILABLEAREAtag& area, int margin);
/// The box of a placed glyph, moved by (dx, dy), cut out of the free room with the margin.
void excludeGlyphRect(const zvt::GlyphPos& position, int dx, int dy, AVAILABLEAREAtag& area, int margin);
/// The box of the glyph of a position record: its edges as its align point places it.
GDIRECTtag glyphBox(const zvt::GlyphPos& position);

}  // namespace charttovect
