// The chart component: receives the chart messages (ZVChart), builds one chart per run of chart records, sets it
// up when the chart ends and draws it through the downstream ZVVect and ZVText. It also takes the embedding
// brackets of ZVDocument, whose size fixes degenerate chart sizes.
//
// A chart that has been drawn is kept: when the same chart begins again (the same change item, nothing embedded
// in between) the component answers false, the sender skips the chart's records, and the kept chart is drawn again
// as it was set up. Messages arrive in nested blocks; one outside its block is refused with code 15 and a message
// that names it, and the nesting state stays as it was.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "garvel/component/charttovect/Chart.h"
#include "garvel/component/charttovect/model/AxisSettings.h"
#include "garvel/interfaces/ZVChart.h"
#include "garvel/interfaces/ZVDocument.h"
#include "garvel/support/QualitySettings.h"
#include "zvt/pipeline/Component.h"

namespace zvt {
class PageText;
}  // namespace zvt

namespace charttovect {

/// The drawing quality, 0 to 100.
inline constexpr std::uint32_t QualityParameter = 0x1C020030;
/// Drop each chart when it has been drawn, rather than keep it for the next pass.
inline constexpr std::uint32_t DiscardParameter = 0x1C020050;

class ZVChartToZVVect final : public zvt::ComponentImpl, public zvt::ZVChart, public zvt::ZVDocument {
public:
  ZVChartToZVVect(const zvt::ComponentInfo& info, zvt::ComponentContext& context);
  ~ZVChartToZVVect() override;

  std::uint32_t parameterChanged(std::uint32_t id) override;
  std::uint32_t attach() override;
  std::uint32_t create() override;
  std::uint32_t detach() override;
  std::uint32_t destroy() override;

  /// The interfaces below draw into; tests bind them directly.
  void bind(zvt::ZVChunkerInfo* chunkerInfo, zvt::ZVVect* vect, zvt::ZVText* text);
  Chart* chart() const { return chart_.get(); }
  /// How many charts have been set up and laid out so far; drawing a kept chart again adds none.
  unsigned int setUps() const { return setUps_; }

  // ZVDocument: only the embedding brackets act.
  void start_document() override {}
  void end_document() override {}
  void start_embedding(int x, int y, int width, int height, const GDIRECTtag* crop, unsigned int flags,
                       unsigned int objectId, unsigned int code) override;
  void end_embedding() override;
  void start_section(unsigned int, unsigned int, unsigned int, const unsigned short*) override {}
  void start_section_data(unsigned int, unsigned int, unsigned int, const unsigned short*) override {}
  void end_section() override {}
  void start_page() override {}
  void end_page() override {}

  // ZVChart.
  bool beginChart(unsigned int changeItemId, const zvt::Style& style) override;
  void graphType(ZVGraphTypetag type) override;
  void graphSubtype(ZVGraphSubtypetag subtype) override;
  void graphForm(ZVGraphFormtag form) override;
  void chartLocation(int x, int y) override;
  void chartSize(int width, int height) override;
  void chartBorder(const zvt::RectBorderStyle& border) override;
  void endChart() override;
  void plotLocation(int x, int y) override;
  void plotSize(int width, int height) override;
  void plotBorder(const zvt::RectBorderStyle& border) override;

  void beginLegend() override;
  void legendLocation(int x, int y) override;
  void legendSize(int width, int height) override;
  void legendBorder(const zvt::RectBorderStyle& border) override;
  void legendFlags(unsigned int flags) override;
  void legendItemCount(int count) override;
  void legendPosition(unsigned int position) override;
  void endLegend() override;

  void beginAxis(ZVAxisTypetag type) override;
  void axisFlags(unsigned int flags) override;
  void axisMin(double min) override;
  void axisMax(double max) override;
  void axisMajorIntervalsPerTick(unsigned int intervals) override;
  void axisMinorIntervalsPerTick(unsigned int intervals) override;
  void axisMajorInterval(double interval) override;
  void axisMinorInterval(double interval) override;
  void axisMajorTicksPerLabel(unsigned int ticks) override;
  void axisMinorTicksPerLabel(unsigned int ticks) override;
  void axisPen(const zvt::Pen& pen) override;
  void axisPosition(ZVAxisPositiontag position) override;
  void axisMajorTickType(ZVChartTicktag type) override;
  void axisMinorTickType(ZVChartTicktag type) override;
  void axisClass(ZVAxisClasstag axisClass) override;
  void axisCrossType(ZVAxisCrossTypetag type) override;
  void axisBaseTimeUnit(ZVTimeUnitTypetag unit) override;
  void axisMajorTimeUnit(ZVTimeUnitTypetag unit) override;
  void axisMinorTimeUnit(ZVTimeUnitTypetag unit) override;
  void axisMajorTickPen(const zvt::Pen& pen) override;
  void axisMinorTickPen(const zvt::Pen& pen) override;
  void axisTextStyle(const zvt::CharStyle& style) override;
  void axisNumberFormat(unsigned int format) override;
  void axisLabelAngle(int degrees) override;
  void axisScale(double scale, bool automatic, unsigned int units, const zvt::RectBorderStyle& border, bool flag1,
                 bool flag2, bool flag3, unsigned int value, const zvt::CharStyle* style) override;
  void endAxis() override;
  void axisMajorGridPen(ZVAxisTypetag axis, const zvt::Pen& pen) override;
  void axisMinorGridPen(ZVAxisTypetag axis, const zvt::Pen& pen) override;
  void title(unsigned int changeItemId, ZVChartTitleTypetag type, const GDIRECTtag& rect, bool useLocation,
             bool useSize, const zvt::RectBorderStyle& border, ZVHorizAligntag hAlign, ZVVertAligntag vAlign,
             const zvt::CharStyle& style) override;

  void beginSeries(unsigned int index) override;
  void seriesName(const unsigned short* text, unsigned int length) override;
  void seriesType(ZVSeriesTypetag type) override;
  void seriesClass(unsigned int seriesClass) override;
  void seriesMarker(unsigned int shape, int size, const zvt::Pen* pen, const zvt::Brush* brush) override;
  void seriesPlotAxis(ZVAxisTypetag axis) override;
  void seriesCatAxis(ZVAxisTypetag axis) override;
  void seriesFlags(unsigned int flags) override;
  void seriesLabelFrame(const GDIRECTtag& rect, const zvt::RectBorderStyle& border) override;
  void seriesLabelFrameFlags(bool flag1, bool flag2) override;
  void seriesLabelPosition(unsigned int position) override;
  void seriesLabelStyle(const zvt::CharStyle& style) override;
  void seriesLabelFormat(unsigned int format) override;
  void seriesLabelAngle(int degrees) override;
  void seriesPen(const zvt::Pen& pen) override;
  void seriesBrush(const zvt::Brush& brush) override;
  void beginSeriesData() override;
  void endSeriesData() override;
  void beginSeriesLabels() override;
  void endSeriesLabels() override;
  void beginSeriesBubbleSize() override;
  void endSeriesBubbleSize() override;
  void endSeries() override;

  void beginBreakout(unsigned int splitType, double splitValue, int value1, int value2) override;
  void breakoutPointIndex(unsigned int index) override;
  void endBreakout() override;

  void beginCategory() override;
  void beginCategoryData() override;
  void endCategoryData() override;
  void beginCategoryNames() override;
  void endCategoryNames() override;
  void categoryLabelStyle(const zvt::CharStyle& style) override;
  void endCategory() override;

  void barInfo(const SOBARINFOtag& info) override;
  void pieInfo(const GDIPOINTtag& centre, unsigned int radius, unsigned int startAngle, unsigned int flags,
               unsigned int holeSize, int value1, int value2, const zvt::Brush& brush) override;
  void hiloInfo(const zvt::Pen& pen, unsigned int flags) override;
  void threeDInfo(unsigned int flags, int view1, int view2, int view3, int view4, int view5, unsigned int flags2,
                  const zvt::Pen& wallPen1, const zvt::Pen& wallPen2, const zvt::Pen& wallPen3,
                  const zvt::Brush& wallBrush1, const zvt::Brush& wallBrush2, const zvt::Brush& wallBrush3) override;
  void bubbleInfo(const SOBUBBLEINFOtag& info) override;

  void beginLabel() override;
  void labelDatum(unsigned int labelItemId, const zvt::CharStyle* style, int angle, unsigned int flags) override;
  void labelDatumText(const unsigned short* text, unsigned int length) override;
  void textDatum(const unsigned short* text, unsigned int length, const zvt::CharStyle* style, const zvt::Pen* pen,
                 const zvt::Brush* brush, int angle, unsigned int flags) override;
  void numberDatum(double value, const unsigned short* text, unsigned int length, const zvt::CharStyle* style,
                   const zvt::Pen* pen, const zvt::Brush* brush, int angle, unsigned int flags) override;
  void formatDatum(const zvt::Pen* pen, const zvt::Brush* brush, int angle, unsigned int flags) override;
  void nullDatum() override;
  void endLabel() override;

private:
  /// The blocks that messages need, and the words by which a refusal names them.
  enum class Block { Chart, Legend, Axis, Series, Category };
  /// The one check of every message that needs a block: a refusal "Received a 'op' message outside of <block>"
  /// unless it is open. Only the block itself is tested; an open legend, axis, series or category lies in a chart.
  void require(std::string_view operation, Block block) const;
  Chart& need(std::string_view operation);
  Legend& needLegend(std::string_view operation);
  AxisSettings& needAxis(std::string_view operation);
  DataSeries& needSeries(std::string_view operation);
  Category& needCategory(std::string_view operation);
  /// The data point that the next datum fills, chosen by the open blocks.
  DataPoint& incrementDataPoint();
  void gridPen(std::string_view operation, ZVAxisTypetag type, const zvt::Pen& pen, bool major);
  void cleanup();

  zvt::QualitySettings quality_;
  bool discardAfterEnd_ = false;
  zvt::ZVChunkerInfo* chunkerInfo_ = nullptr;
  zvt::ZVVect* vect_ = nullptr;
  zvt::ZVText* text_ = nullptr;
  /// The text interface that the chart draws through: text_, its rectangles placed on the page.
  std::unique_ptr<zvt::PageText> pageText_;
  std::unique_ptr<Chart> chart_;
  unsigned int chartItemId_ = 0;
  bool chartReady_ = false;
  bool chartRelayout_ = false;
  unsigned int setUps_ = 0;
  /// Set by the embedding brackets: the next chart cannot be the kept one, even with the same change item.
  bool embeddingChanged_ = false;
  Legend* currentLegend_ = nullptr;
  std::unique_ptr<AxisSettings> currentAxis_;
  DataSeries* currentSeries_ = nullptr;
  Category* currentCategory_ = nullptr;
  int embeddingWidth_ = 0;
  int embeddingHeight_ = 0;
  int datumIndex_ = 0;
  bool inLabel_ = false;
  int labelPart_ = 0;
  /// The point of the open label and its part filled last; null when the chart they lay in is gone.
  DataPoint* labelHead_ = nullptr;
  DataPoint* labelTail_ = nullptr;
  /// The point that the last label datum filled, until its text comes; null when the set it lay in is gone.
  DataPoint* lastLabelDatum_ = nullptr;
  bool dataMode_ = false;
  bool labelMode_ = false;
  bool bubbleSizeMode_ = false;
  bool inBreakout_ = false;
  /// How many endChart calls are drawing. A chart that a nested chart (in an image tile, say) would drop while
  /// it is drawn waits in `retired_` until the outermost drawing returns.
  int drawing_ = 0;
  std::vector<std::unique_ptr<Chart>> retired_;
};

/// The record of the chart component: "urn:x-zvt:c:charttovect".
class ZVChartToZVVectInfo final : public zvt::ComponentRecord<ZVChartToZVVect> {
public:
  ZVChartToZVVectInfo();
};

}  // namespace charttovect
