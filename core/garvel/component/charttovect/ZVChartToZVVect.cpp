/*
 * Receives a chart as a stream of messages and turns it into a `Chart` that is set up, laid out
 * and drawn when the chart ends. `beginChart` opens the chart, nested begin and end messages
 * select the current legend, axis, series or category, and the setters write into that block.
 * Datums go through `incrementDataPoint`, which picks the open block and the next point by the
 * shared `datumIndex_`. A message whose block is not open is refused with an exception, or just
 * logged for some label settings. A finished chart is kept, so that the same change item can be
 * drawn again without being rebuilt.
 */
#include "garvel/component/charttovect/ZVChartToZVVect.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "abi/Addressing.h"
#include "garvel/interfaces/PageText.h"
#include "zvt/base/Exception.h"
#include "zvt/base/Saturate.h"
#include "zvt/base/ScopeGuard.h"

namespace charttovect {

namespace {

constexpr auto Zvt = ZVProtocoltag::Zvt;
constexpr auto Upstream = ZVComponentPorttag::Upstream;
constexpr auto Downstream = ZVComponentPorttag::Downstream;
constexpr auto id(InterfaceId interface) { return static_cast<std::uint32_t>(interface); }
constexpr int DefaultQuality = 100;
/// Below this a chart side counts as degenerate, and the embedding's aspect ratio replaces it.
constexpr int DegenerateSide = 9;
/// Locations and sizes of the chart and its parts are held within this, a sixth of a mile at 1440 units to the
/// inch: far beyond any page, and small enough that the layout's sums of a few of them stay integers.
constexpr int CoordinateLimit = 1 << 28;

// Takes 64 bits so that callers can pass differences and products that would not fit an int; they
// are held at the limit instead of wrapping.
int coordinate(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, -CoordinateLimit, CoordinateLimit));
}

// `[[noreturn]]` tells the compiler that nothing after a refusal is reached, as in
// `incrementDataPoint`, where `set` would still be null.
[[noreturn]] void refuse(const std::string& message) { throw zvt::Exception(Result::BadArgument, message); }

std::string outside(std::string_view operation, std::string_view where) {
  return "Received a '" + std::string(operation) + "' message outside of " + std::string(where);
}

/// The title position of the chart edge that a title's rectangle lies nearest to; ties go top, left, bottom, right.
unsigned int titlePosition(const GDIRECTtag& rect, int width, int height) {
  struct Edge {
    std::int64_t distance;  // a rectangle far outside the chart would overflow 32 bits
    unsigned int flags;
  };
  // Distances are signed, so a side beyond the chart's edge counts as nearer than one inside. In a
  // chart of 1000 by 800, a rectangle with left 100, top 10, right 900 and bottom 60 gives 10,
  // 100, 740 and 100 in this order, and the title belongs to the top.
  const std::array<Edge, 4> edges{{{rect.top, PositionFlags::Top | PositionFlags::Centre},
                                   {rect.left, PositionFlags::Left | PositionFlags::Middle},
                                   {std::int64_t{height} - rect.bottom, PositionFlags::Bottom | PositionFlags::Centre},
                                   {std::int64_t{width} - rect.right, PositionFlags::Right | PositionFlags::Middle}}};
  Edge best = edges[0];
  for (const Edge& edge : edges) {
    if (edge.distance < best.distance) best = edge;
  }
  return best.flags;
}

std::string hex4(unsigned int value) {
  std::array<char, 16> buffer{};
  std::snprintf(buffer.data(), buffer.size(), "%04X", value);
  return buffer.data();
}

}  // namespace

ZVChartToZVVect::ZVChartToZVVect(const zvt::ComponentInfo& info, zvt::ComponentContext& context)
    : ComponentImpl(info, context), quality_(DefaultQuality) {
  // Each interface is published through the base class that its id stands for. The cast picks that
  // base's address within this object, so id and cast must match.
  publishInterface(Upstream, Zvt, id(InterfaceId::Chart), static_cast<zvt::ZVChart*>(this));
  publishInterface(Upstream, Zvt, id(InterfaceId::Document), static_cast<zvt::ZVDocument*>(this));
}

ZVChartToZVVect::~ZVChartToZVVect() { cleanup(); }

// A level that cannot be bound leaves the quality as it is. `quality_` is changed in place because
// an open chart points to it.
std::uint32_t ZVChartToZVVect::parameterChanged(std::uint32_t parameter) {
  if (parameter == QualityParameter) {
    int level = DefaultQuality;
    if (bindParameter(&level, parameter) == 0) quality_.setQuality(level);
  } else if (parameter == DiscardParameter) {
    bindParameter(&discardAfterEnd_, parameter);
  }
  return 0;
}

// Binds in order and returns the first error code; 0 means that all three interfaces are there.
// The pointers come back untyped, so each cast must name the type that belongs to the id asked
// for.
std::uint32_t ZVChartToZVVect::attach() {
  void* chunkerInfo = nullptr;
  if (const std::uint32_t r = bindInterface(&chunkerInfo, Upstream, Zvt, id(InterfaceId::ChunkerInfo))) return r;
  chunkerInfo_ = static_cast<zvt::ZVChunkerInfo*>(chunkerInfo);
  void* vect = nullptr;
  if (const std::uint32_t r = bindInterface(&vect, Downstream, Zvt, id(InterfaceId::Vect))) return r;
  vect_ = static_cast<zvt::ZVVect*>(vect);
  void* text = nullptr;
  if (const std::uint32_t r = bindInterface(&text, Downstream, Zvt, id(InterfaceId::Text))) return r;
  text_ = static_cast<zvt::ZVText*>(text);
  pageText_.reset();
  return 0;
}

std::uint32_t ZVChartToZVVect::create() {
  cleanup();
  return 0;
}

std::uint32_t ZVChartToZVVect::detach() {
  cleanup();
  return 0;
}

std::uint32_t ZVChartToZVVect::destroy() {
  cleanup();
  chunkerInfo_ = nullptr;
  vect_ = nullptr;
  text_ = nullptr;
  return 0;
}

void ZVChartToZVVect::bind(zvt::ZVChunkerInfo* chunkerInfo, zvt::ZVVect* vect, zvt::ZVText* text) {
  chunkerInfo_ = chunkerInfo;
  vect_ = vect;
  text_ = text;
  pageText_.reset();
}

// Drops the chart together with the pointers that lead into it, so that no block stays open on a
// chart that is gone. The embedding's size is kept, because `beginChart` calls this after
// `start_embedding` has set it.
void ZVChartToZVVect::cleanup() {
  // While `endChart` is working on the chart, for example when it handles an exception, the chart
  // is parked in `retired_` rather than destroyed under the running code. The last `endChart` to
  // leave frees it.
  if (drawing_ > 0 && chart_) retired_.push_back(std::move(chart_));
  chart_.reset();
  labelHead_ = nullptr;
  labelTail_ = nullptr;
  lastLabelDatum_ = nullptr;
  currentAxis_.reset();
  currentLegend_ = nullptr;
  currentSeries_ = nullptr;
  currentCategory_ = nullptr;
  chartReady_ = false;
  chartRelayout_ = false;
  dataMode_ = false;
  labelMode_ = false;
  bubbleSizeMode_ = false;
  inBreakout_ = false;
  datumIndex_ = 0;
}

// ---- Embedding brackets.

void ZVChartToZVVect::start_embedding(int, int, int width, int height, const GDIRECTtag*, unsigned int, unsigned int,
                                      unsigned int) {
  embeddingWidth_ = width;
  embeddingHeight_ = height;
  // Embedded documents number their change items on their own, so an id seen before may name another chart.
  embeddingChanged_ = true;
}

// A size of zero turns off the aspect-ratio repair in `chartSize`. The flag is raised here too,
// since the ids that follow are the outer document's and may repeat those of the embedded one.
void ZVChartToZVVect::end_embedding() {
  embeddingWidth_ = 0;
  embeddingHeight_ = 0;
  embeddingChanged_ = true;
}

// ---- Block checks: one place that knows which block each refusal names.

void ZVChartToZVVect::require(std::string_view operation, Block block) const {
  struct Need {
    bool open;
    std::string_view name;
  };
  const Need need = [&]() -> Need {
    switch (block) {
      case Block::Legend: return {currentLegend_ != nullptr, "a legend"};
      case Block::Axis: return {currentAxis_ != nullptr, "an axis"};
      case Block::Series: return {currentSeries_ != nullptr, "a series"};
      case Block::Category: return {currentCategory_ != nullptr, "a category"};
      case Block::Chart: break;
    }
    return {chart_ != nullptr, "a chart"};
  }();
  if (!need.open) refuse(outside(operation, need.name));
}

// The need methods check and hand out the open block in one call. A legend, axis, series or
// category can be open only while a chart exists, because their begin methods ask for the chart
// and `cleanup` clears them with it; code after such a check may therefore use `chart_` directly.
Chart& ZVChartToZVVect::need(std::string_view operation) {
  require(operation, Block::Chart);
  return *chart_;
}

Legend& ZVChartToZVVect::needLegend(std::string_view operation) {
  require(operation, Block::Legend);
  return *currentLegend_;
}

AxisSettings& ZVChartToZVVect::needAxis(std::string_view operation) {
  require(operation, Block::Axis);
  return *currentAxis_;
}

DataSeries& ZVChartToZVVect::needSeries(std::string_view operation) {
  require(operation, Block::Series);
  return *currentSeries_;
}

Category& ZVChartToZVVect::needCategory(std::string_view operation) {
  require(operation, Block::Category);
  return *currentCategory_;
}

// ---- Chart.

bool ZVChartToZVVect::beginChart(unsigned int changeItemId, const zvt::Style&) {
  // The flag is read and cleared in one step, so that an embedding bracket forces the next chart
  // to be rebuilt and not those after it.
  const bool embedded = std::exchange(embeddingChanged_, false);
  // False tells the caller that the finished chart is still at hand; `endChart` then goes straight
  // to `render`. A chart with the same id that was not finished is thrown away and begun anew.
  if (chart_ && chartReady_ && changeItemId == chartItemId_ && !embedded) return false;
  if (chart_) cleanup();
  if (chunkerInfo_ == nullptr || vect_ == nullptr || text_ == nullptr) {
    throw zvt::Exception(Result::BadState, "The chart component is not attached");
  }
  // The chart lays out on the page as it lies before it turns, and its text goes onto the page by the page's rule.
  if (!pageText_) pageText_ = std::make_unique<zvt::PageText>(*chunkerInfo_, *text_);
  chart_ = std::make_unique<Chart>(*this, *chunkerInfo_, *vect_, *pageText_, quality_);
  chartReady_ = false;
  chartRelayout_ = false;
  chartItemId_ = changeItemId;
  // The page gives the default place and size, which `chartLocation` and `chartSize` replace. The
  // subtraction saturates, so extreme page bounds do not wrap round to a negative size.
  const GDIRECTtag bounds = zvt::PageTransform(*chunkerInfo_).page();
  chart_->location = {bounds.left, bounds.top};
  chart_->setSize(zvt::subSat(bounds.right, bounds.left), zvt::subSat(bounds.bottom, bounds.top));
  return true;
}

void ZVChartToZVVect::graphType(ZVGraphTypetag type) { need("graphType").graphType = type; }
void ZVChartToZVVect::graphSubtype(ZVGraphSubtypetag subtype) { need("graphSubtype").graphSubtype = subtype; }
void ZVChartToZVVect::graphForm(ZVGraphFormtag form) { need("graphForm").graphForm = form; }
void ZVChartToZVVect::chartLocation(int x, int y) { need("chartLocation").location = {coordinate(x), coordinate(y)}; }

void ZVChartToZVVect::chartSize(int width, int height) {
  Chart& chart = need("chartSize");
  if (width <= 0 || height <= 0) refuse("Chart width and height must be greater than zero");
  // An embedded chart with a side of 9 or less has no usable proportions. Sized 5000 by 5 in an
  // embedding of 4000 by 2000, it gets the height 5000 * 2000 / 4000 = 2500. With equal sides the
  // width is the one replaced.
  if (embeddingWidth_ > 0 && embeddingHeight_ > 0 && (width <= DegenerateSide || height <= DegenerateSide)) {
    // Keep the larger side and take the other from the embedding's aspect ratio; 64 bits for the product.
    if (width > height) {
      height = coordinate(std::int64_t{width} * embeddingHeight_ / embeddingWidth_);
    } else {
      width = coordinate(std::int64_t{height} * embeddingWidth_ / embeddingHeight_);
    }
    // Positions sent for the degenerate size do not fit the repaired one. The flag makes
    // `endChart` call `resetLayout` and makes `seriesLabelFrame` ignore its rectangle.
    chart.location = {0, 0};
    chartRelayout_ = true;
  }
  chart.setSize(coordinate(width), coordinate(height));
}

void ZVChartToZVVect::chartBorder(const zvt::RectBorderStyle& border) { need("chartBorder").border = border; }

void ZVChartToZVVect::endChart() {
  if (!chart_) refuse("Received an 'endChart' message outside of a chart");
  // Counts the running calls, so that retired charts outlive each of them; the guard frees them
  // when the last call leaves, by return or by exception.
  ++drawing_;
  const zvt::ScopeExit done([&] {
    if (--drawing_ == 0) retired_.clear();
  });
  try {
    Chart& chart = *chart_;
    // Setup and layout run once per chart. `resetLayout` comes first because `setup` already sorts
    // the titles by their given locations. A chart kept from before skips all this and is just
    // rendered again.
    if (!chartReady_) {
      if (chartRelayout_) chart.resetLayout();
      chart.setup();
      chart.layout();
      chartReady_ = true;
      ++setUps_;
    }
    chart.render(chart.location.x, chart.location.y);
  } catch (const zvt::Exception&) {
    // A chart that failed is dropped, so that the next `beginChart` with this id builds it anew.
    // The count is still above 0 here, so the chart is retired first and then freed by the guard.
    cleanup();
    throw;
  }
  if (discardAfterEnd_) cleanup();
}

void ZVChartToZVVect::plotLocation(int x, int y) {
  need("plotLocation").setGraphLocation(coordinate(x), coordinate(y));
}
void ZVChartToZVVect::plotSize(int width, int height) {
  need("plotSize").setGraphSize(coordinate(width), coordinate(height));
}

// Null stands for no border, hence the copy on the heap; `Chart::setup` decides whether it goes
// round the plot or the whole plot area.
void ZVChartToZVVect::plotBorder(const zvt::RectBorderStyle& border) {
  need("plotBorder").plotBorder = std::make_unique<zvt::RectBorderStyle>(border);
}

// ---- Legend.

void ZVChartToZVVect::beginLegend() {
  Chart& chart = need("beginLegend");
  if (chart.legend) refuse("Received a 'beginLegend' message when the chart already has a legend");
  // The chart owns the legend; this pointer just marks it as the open block. The legend stays in
  // the chart after `endLegend`, so a chart takes one legend in all.
  currentLegend_ = &chart.createLegend();
  datumIndex_ = 0;
}

void ZVChartToZVVect::legendLocation(int x, int y) {
  needLegend("legendLocation").setPreferredLocation(coordinate(x), coordinate(y));
}
void ZVChartToZVVect::legendSize(int width, int height) {
  needLegend("legendSize").setPreferredSize(coordinate(width), coordinate(height));
}
void ZVChartToZVVect::legendBorder(const zvt::RectBorderStyle& border) {
  *needLegend("legendBorder").editBorder() = border;
}
void ZVChartToZVVect::legendFlags(unsigned int flags) { needLegend("legendFlags").flags = flags; }
void ZVChartToZVVect::legendItemCount(int count) { needLegend("legendItemCount").itemCount.set(count); }

void ZVChartToZVVect::legendPosition(unsigned int position) {
  needLegend("legendPosition");
  chart_->setLegendPositionFlags(position);
}

void ZVChartToZVVect::endLegend() {
  needLegend("endLegend");
  currentLegend_ = nullptr;
}

// ---- Axis.

void ZVChartToZVVect::beginAxis(ZVAxisTypetag type) {
  need("beginAxis");
  if (currentAxis_) refuse("Received a 'beginAxis' message when already in an axis");
  // The settings are gathered apart from the chart, because the kind of axis depends on its class,
  // which arrives in a message of its own. The axis itself comes into being in `endAxis`.
  currentAxis_ = std::make_unique<AxisSettings>(type);
  datumIndex_ = 0;
}

void ZVChartToZVVect::axisFlags(unsigned int flags) { needAxis("axisFlags").flags.set(flags); }
void ZVChartToZVVect::axisMin(double min) { needAxis("axisMin").min.set(min); }
void ZVChartToZVVect::axisMax(double max) { needAxis("axisMax").max.set(max); }
void ZVChartToZVVect::axisMajorIntervalsPerTick(unsigned int n) {
  needAxis("axisMajorIntervalsPerTick").majorIntervalsPerTick.set(n);
}
void ZVChartToZVVect::axisMinorIntervalsPerTick(unsigned int n) {
  needAxis("axisMinorIntervalsPerTick").minorIntervalsPerTick.set(n);
}
void ZVChartToZVVect::axisMajorInterval(double v) { needAxis("axisMajorInterval").majorInterval.set(v); }
void ZVChartToZVVect::axisMinorInterval(double v) { needAxis("axisMinorInterval").minorInterval.set(v); }
void ZVChartToZVVect::axisMajorTicksPerLabel(unsigned int n) {
  needAxis("axisMajorTicksPerLabel").majorTicksPerLabel.set(n);
}
void ZVChartToZVVect::axisMinorTicksPerLabel(unsigned int n) {
  needAxis("axisMinorTicksPerLabel").minorTicksPerLabel.set(n);
}

// The pen and the text style share `axisStyle`, so separate flags record which of the two was
// given.
void ZVChartToZVVect::axisPen(const zvt::Pen& pen) {
  AxisSettings& axis = needAxis("axisPen");
  axis.axisStyle.setPen(pen);
  axis.penSet = true;
}

void ZVChartToZVVect::axisPosition(ZVAxisPositiontag position) { needAxis("axisPosition").position.set(position); }
void ZVChartToZVVect::axisMajorTickType(ZVChartTicktag type) { needAxis("axisMajorTickType").majorTickType.set(type); }
void ZVChartToZVVect::axisMinorTickType(ZVChartTicktag type) { needAxis("axisMinorTickType").minorTickType.set(type); }
void ZVChartToZVVect::axisClass(ZVAxisClasstag axisClass) { needAxis("axisClass").axisClass.set(axisClass); }
void ZVChartToZVVect::axisCrossType(ZVAxisCrossTypetag type) { needAxis("axisCrossType").crossType.set(type); }
void ZVChartToZVVect::axisBaseTimeUnit(ZVTimeUnitTypetag unit) { needAxis("axisBaseTimeUnit").baseTimeUnit.set(unit); }
void ZVChartToZVVect::axisMajorTimeUnit(ZVTimeUnitTypetag unit) {
  needAxis("axisMajorTimeUnit").majorTimeUnit.set(unit);
}
void ZVChartToZVVect::axisMinorTimeUnit(ZVTimeUnitTypetag unit) {
  needAxis("axisMinorTimeUnit").minorTimeUnit.set(unit);
}
void ZVChartToZVVect::axisMajorTickPen(const zvt::Pen& pen) { needAxis("axisMajorTickPen").majorTickPen.set(pen); }
void ZVChartToZVVect::axisMinorTickPen(const zvt::Pen& pen) { needAxis("axisMinorTickPen").minorTickPen.set(pen); }

void ZVChartToZVVect::axisTextStyle(const zvt::CharStyle& style) {
  AxisSettings& axis = needAxis("axisTextStyle");
  copyCharacterStyle(axis.axisStyle, style);
  axis.textStyleSet = true;
}

void ZVChartToZVVect::axisNumberFormat(unsigned int format) { needAxis("axisNumberFormat").numberFormat.set(format); }
void ZVChartToZVVect::axisLabelAngle(int degrees) { needAxis("axisLabelAngle").labelAngle.set(degrees); }

void ZVChartToZVVect::axisScale(double scale, bool automatic, unsigned int units, const zvt::RectBorderStyle&, bool,
                                bool, bool, unsigned int, const zvt::CharStyle* style) {
  AxisSettings& axis = needAxis("axisScale");
  if (automatic) {
    axis.autoDisplayUnits.set(true);
  } else {
    axis.displayUnits.set(scale);
  }
  axis.displayUnitFlag.set(units != 0);
  if (style != nullptr) {
    copyCharacterStyle(axis.displayUnitStyle, *style);
    axis.displayUnitStyleSet = true;
  }
}

void ZVChartToZVVect::endAxis() {
  AxisSettings& axis = needAxis("endAxis");
  if (!axis.axisClass.isSet()) refuse("Axis class not specified");
  axis.createAxis(*chart_);
  // A label still open may have been filling the axis settings' label data, which go now.
  labelHead_ = nullptr;
  labelTail_ = nullptr;
  lastLabelDatum_ = nullptr;
  currentAxis_.reset();
}

// A grid pen may come while its axis is open or after it has ended. The open axis exists as
// settings alone and cannot be found in the chart yet, so it is tried first. Other types are
// looked up among the finished axes, and it is an error if there is none.
void ZVChartToZVVect::gridPen(std::string_view operation, ZVAxisTypetag type, const zvt::Pen& pen, bool major) {
  Chart& chart = need(operation);
  if (currentAxis_ && currentAxis_->type == type) {
    (major ? currentAxis_->majorGridPen : currentAxis_->minorGridPen).set(pen);
    return;
  }
  Axis* axis = chart.axisByType(type);
  if (axis == nullptr) refuse("Axis doesn't exist");
  (major ? axis->majorStyle : axis->minorStyle).gridPen.set(pen);
}

void ZVChartToZVVect::axisMajorGridPen(ZVAxisTypetag type, const zvt::Pen& pen) {
  gridPen("axisMajorGridPen", type, pen, true);
}
void ZVChartToZVVect::axisMinorGridPen(ZVAxisTypetag type, const zvt::Pen& pen) {
  gridPen("axisMinorGridPen", type, pen, false);
}

void ZVChartToZVVect::title(unsigned int changeItemId, ZVChartTitleTypetag type, const GDIRECTtag& rect,
                            bool useLocation, bool useSize, const zvt::RectBorderStyle& border, ZVHorizAligntag hAlign,
                            ZVVertAligntag vAlign, const zvt::CharStyle& style) {
  Chart& chart = need("title");
  Title& title = chart.createTitle();
  if (useLocation) title.setPreferredLocation(coordinate(rect.left), coordinate(rect.top));
  if (useSize) {
    title.setPreferredSize(coordinate(std::int64_t{rect.right} - rect.left),
                           coordinate(std::int64_t{rect.bottom} - rect.top));
  }
  title.setChangeItemId(changeItemId);
  title.titleType.set(type);
  title.horizontalAlign.set(hAlign);
  title.verticalAlign.set(vAlign);
  title.border = border;
  title.setCharStyle(style);
  // The nearest edge is measured against the chart's size as it stands now, so `chartSize` has to
  // come before the titles for the right and bottom edges to be judged correctly.
  title.setPosition(titlePosition(rect, chart.width(), chart.height()));
}

// ---- Series.

void ZVChartToZVVect::beginSeries(unsigned int index) {
  Chart& chart = need("beginSeries");
  if (currentSeries_ != nullptr) refuse("Already in a series");
  currentSeries_ = &chart.seriesList.createDataSeries(static_cast<int>(index));
  datumIndex_ = 0;
}

void ZVChartToZVVect::seriesName(const unsigned short* text, unsigned int length) {
  // Borrows a data point to convert the text, so that names and datums are read the same way.
  DataPoint scratch;
  scratch.setText(text, length);
  needSeries("seriesName").name = scratch.text;
}

void ZVChartToZVVect::seriesType(ZVSeriesTypetag type) { needSeries("seriesType").seriesType.set(type); }
void ZVChartToZVVect::seriesClass(unsigned int value) { needSeries("seriesClass").seriesClass.set(value); }

void ZVChartToZVVect::seriesMarker(unsigned int shape, int size, const zvt::Pen* pen, const zvt::Brush* brush) {
  DataSeries& series = needSeries("seriesMarker");
  // The marker is told the number of the last series in the list, counted from 0: with three
  // series it is 2. The check above must come first, as on an empty list the subtraction would
  // wrap.
  const auto position = static_cast<unsigned int>(chart_->seriesList.dataSeries().size() - 1);
  series.setMarker(shape, size, position, pen, brush);
}

void ZVChartToZVVect::seriesPlotAxis(ZVAxisTypetag axis) { needSeries("seriesPlotAxis").plotAxisType.set(axis); }
void ZVChartToZVVect::seriesCatAxis(ZVAxisTypetag axis) { needSeries("seriesCatAxis").catAxisType.set(axis); }
void ZVChartToZVVect::seriesFlags(unsigned int flags) { needSeries("seriesFlags").seriesFlags.set(flags); }

void ZVChartToZVVect::seriesLabelFrame(const GDIRECTtag& rect, const zvt::RectBorderStyle& border) {
  DataSeries& series = needSeries("seriesLabelFrame");
  // The rectangle was meant for a chart size that has since been replaced, so it is dropped; the
  // border does not depend on the size and is kept.
  if (!chartRelayout_) series.labelFrame.set(rect);
  series.labelFrameBorder.set(border);
}

void ZVChartToZVVect::seriesLabelFrameFlags(bool flag1, bool flag2) {
  DataSeries& series = needSeries("seriesLabelFrameFlags");
  series.labelFrameFlag1 = flag1;
  series.labelFrameFlag2 = flag2;
}

void ZVChartToZVVect::seriesLabelPosition(unsigned int position) {
  needSeries("seriesLabelPosition").labelPosition.set(position);
}

void ZVChartToZVVect::seriesLabelStyle(const zvt::CharStyle& style) {
  DataSeries& series = needSeries("seriesLabelStyle");
  copyCharacterStyle(series.labelStyle, style);
  series.labelStyleGiven = true;
}

void ZVChartToZVVect::seriesLabelFormat(unsigned int format) {
  // A misplaced label format or angle costs a warning, not the chart: unlike `require`, this
  // returns and the message is ignored.
  if (currentSeries_ == nullptr) {
    logWarning("Received a 'seriesLabelFormat' message outside of a series");
    return;
  }
  currentSeries_->labelFormat.set(format);
}

void ZVChartToZVVect::seriesLabelAngle(int degrees) {
  if (currentSeries_ == nullptr) {
    logWarning("Received a 'seriesLabelAngle' message outside of a series");
    return;
  }
  currentSeries_->labelAngle.set(degrees);
}

void ZVChartToZVVect::seriesPen(const zvt::Pen& pen) { needSeries("seriesPen").pen.set(pen); }
void ZVChartToZVVect::seriesBrush(const zvt::Brush& brush) { needSeries("seriesBrush").brush.set(brush); }

void ZVChartToZVVect::beginSeriesData() {
  needSeries("beginSeriesData");
  dataMode_ = true;
  // Each block of a series starts again at point 0, so that values, labels and bubble sizes with
  // the same index meet in the same point. The third label, for example, belongs to the third
  // value.
  datumIndex_ = 0;
}

void ZVChartToZVVect::endSeriesData() {
  needSeries("endSeriesData");
  if (!dataMode_) refuse("Received a 'endSeriesData' message without a matching 'beginSeriesData' message");
  dataMode_ = false;
}

void ZVChartToZVVect::beginSeriesLabels() {
  needSeries("beginSeriesLabels");
  // In this mode `numberDatum` leaves a point's number alone and `nullDatum` spares points that
  // have one, so the labels can follow the data.
  labelMode_ = true;
  datumIndex_ = 0;
}

void ZVChartToZVVect::endSeriesLabels() {
  needSeries("endSeriesLabels");
  if (!labelMode_) refuse("Received a 'endSeriesLabels' message without a matching 'beginSeriesLabels' message");
  labelMode_ = false;
}

void ZVChartToZVVect::beginSeriesBubbleSize() {
  needSeries("beginSeriesBubbleSize");
  bubbleSizeMode_ = true;
  datumIndex_ = 0;
}

void ZVChartToZVVect::endSeriesBubbleSize() {
  needSeries("endSeriesBubbleSize");
  if (!bubbleSizeMode_) {
    refuse("Received a 'endSeriesBubbleSize' message without a matching 'beginSeriesBubbleSize' message");
  }
  bubbleSizeMode_ = false;
}

void ZVChartToZVVect::endSeries() {
  needSeries("endSeries");
  currentSeries_ = nullptr;
}

// ---- Breakout.

void ZVChartToZVVect::beginBreakout(unsigned int splitType, double splitValue, int value1, int value2) {
  Chart& chart = need("beginBreakout");
  if (inBreakout_) refuse("Already in breakout data");
  inBreakout_ = true;
  chart.setBreakoutInfo(splitType, splitValue, value1, value2);
}

void ZVChartToZVVect::breakoutPointIndex(unsigned int index) {
  if (!chart_ || !inBreakout_) refuse("Received a 'breakoutPointIndex' message outside of beginBreakout/endBreakout");
  chart_->breakoutPoints.push_back(index);
}

void ZVChartToZVVect::endBreakout() {
  if (!chart_ || !inBreakout_) refuse("Received an 'endBreakout' message with no matching 'beginBreakout' message");
  inBreakout_ = false;
}

// ---- Category.

void ZVChartToZVVect::beginCategory() {
  Chart& chart = need("beginCategory");
  if (currentCategory_ != nullptr) refuse("Already in a category");
  currentCategory_ = &chart.seriesList.createCategory();
  datumIndex_ = 0;
}

void ZVChartToZVVect::beginCategoryData() {
  needCategory("beginCategoryData");
  dataMode_ = true;
  datumIndex_ = 0;
}

void ZVChartToZVVect::endCategoryData() {
  needCategory("endCategoryData");
  dataMode_ = false;
}

void ZVChartToZVVect::beginCategoryNames() {
  needCategory("beginCategoryNames");
  labelMode_ = true;
  datumIndex_ = 0;
}

void ZVChartToZVVect::endCategoryNames() {
  needCategory("endCategoryNames");
  labelMode_ = false;
}

void ZVChartToZVVect::categoryLabelStyle(const zvt::CharStyle& style) {
  if (currentCategory_ == nullptr) {
    // The change item leads the reader of the log to the place in the document: item 0x00120003 is
    // written as 0012-0003. The pointer is checked because this message gets here without a chart,
    // and so perhaps before the interfaces are bound.
    const unsigned int item = chunkerInfo_ != nullptr ? chunkerInfo_->currentItemId() : 0;
    logWarning("Received a 'categoryLabelStyle' message outside of a category at change item " + hex4(item >> 16) +
               "-" + hex4(item & 0xFFFF) + " - Will be ignored");
    return;
  }
  copyCharacterStyle(currentCategory_->labelStyle, style);
}

void ZVChartToZVVect::endCategory() {
  needCategory("endCategory");
  currentCategory_ = nullptr;
}

// ---- Chart-wide records.

void ZVChartToZVVect::barInfo(const SOBARINFOtag& info) { need("barInfo").barInfo = info; }

void ZVChartToZVVect::pieInfo(const GDIPOINTtag& centre, unsigned int radius, unsigned int startAngle,
                              unsigned int flags, unsigned int holeSize, int value1, int value2,
                              const zvt::Brush& brush) {
  need("pieInfo").setPieInfo(centre, radius, startAngle, flags, holeSize, value1, value2, brush);
}

void ZVChartToZVVect::hiloInfo(const zvt::Pen& pen, unsigned int flags) {
  Chart& chart = need("hiloInfo");
  chart.hiloPen = pen;
  chart.hiloFlags = flags;
}

void ZVChartToZVVect::threeDInfo(unsigned int flags, int view1, int view2, int view3, int view4, int view5,
                                 unsigned int flags2, const zvt::Pen& wallPen1, const zvt::Pen& wallPen2,
                                 const zvt::Pen& wallPen3, const zvt::Brush& wallBrush1, const zvt::Brush& wallBrush2,
                                 const zvt::Brush& wallBrush3) {
  need("threeDInfo")
      .plot.set3DInfo(flags, view1, view2, view3, view4, view5, flags2, wallPen1, wallPen2, wallPen3, wallBrush1,
                      wallBrush2, wallBrush3);
}

void ZVChartToZVVect::bubbleInfo(const SOBUBBLEINFOtag& info) { need("bubbleInfo").bubbleInfo = info; }

// ---- Labels and datums.

void ZVChartToZVVect::beginLabel() {
  need("beginLabel");
  if (inLabel_) refuse("Received a 'beginLabel' message within another label");
  inLabel_ = true;
  labelPart_ = 0;
}

void ZVChartToZVVect::endLabel() {
  if (!inLabel_) return;
  // A label takes one index however many datums it held, even none. With three datums at index 4,
  // all three go to point 4 and the next datum goes to point 5.
  ++datumIndex_;
  inLabel_ = false;
}

// Finds where the next datum goes and moves on, so each call uses up a place even if the caller
// then stores nothing. Call it once per datum.
DataPoint& ZVChartToZVVect::incrementDataPoint() {
  DataSet* set = nullptr;
  // Several blocks can be open at once: a series wins over a category, then come the axis and the
  // legend.
  if (currentSeries_ != nullptr) {
    set = &currentSeries_->data;
  } else if (currentCategory_ != nullptr) {
    set = &currentCategory_->data;
  } else if (currentAxis_) {
    set = &currentAxis_->labelData;
  } else if (currentLegend_ != nullptr) {
    set = &currentLegend_->data;
  } else {
    refuse("Data received outside of a series, category, axis or legend");
  }
  DataPoint& point = set->pointAt(datumIndex_);
  if (!inLabel_) {
    ++datumIndex_;
    return point;
  }
  // Inside a label each datum fills the next part of one point's chain. The last part filled is remembered, so
  // that a long label grows in constant time; the chain is walked only when that part is not of this point.
  DataPoint* part = &point;
  if (labelPart_ > 0 && labelHead_ == &point && labelTail_ != nullptr) {
    part = &labelTail_->createNextData();
  } else {
    // For the first part the count is 0, so the loop does nothing and the point itself is filled;
    // a count of 2 goes two links down the chain.
    for (int k = 0; k < labelPart_; ++k) part = &part->createNextData();
  }
  labelHead_ = &point;
  labelTail_ = part;
  ++labelPart_;
  return *part;
}

namespace {

// A null style, pen or brush and flags of 0 leave the point as it was, so that looks from several
// blocks add up. The angle is written each time, 0 included.
void applyLook(DataPoint& point, const zvt::CharStyle* style, const zvt::Pen* pen, const zvt::Brush* brush, int angle,
               unsigned int flags) {
  if (style != nullptr) point.applyCharStyle(*style);
  if (pen != nullptr) point.applyPen(*pen);
  if (brush != nullptr) point.applyBrush(*brush);
  if (flags != 0) point.labelFlags = flags;
  point.labelAngle = angle;
}

}  // namespace

void ZVChartToZVVect::labelDatum(unsigned int labelItemId, const zvt::CharStyle* style, int angle, unsigned int flags) {
  need("labelDatum");
  if (bubbleSizeMode_) refuse("Received a 'labelDatum' message inside series bubble size data");
  DataPoint& point = incrementDataPoint();
  point.labelItemId.set(labelItemId);
  applyLook(point, style, nullptr, nullptr, angle, flags);
  lastLabelDatum_ = &point;
}

// The point keeps showing its change item; its text is what data labels quote of it.
void ZVChartToZVVect::labelDatumText(const unsigned short* text, unsigned int length) {
  need("labelDatumText");
  if (lastLabelDatum_ == nullptr) refuse("Received a 'labelDatumText' message without a label datum before it");
  lastLabelDatum_->setText(text, length);
  // Cleared so that one label datum takes one text; a second text without a new label datum is
  // refused.
  lastLabelDatum_ = nullptr;
}

void ZVChartToZVVect::textDatum(const unsigned short* text, unsigned int length, const zvt::CharStyle* style,
                                const zvt::Pen* pen, const zvt::Brush* brush, int angle, unsigned int flags) {
  need("textDatum");
  DataPoint& point = incrementDataPoint();
  point.setText(text, length);
  applyLook(point, style, pen, brush, angle, flags);
}

void ZVChartToZVVect::numberDatum(double value, const unsigned short* text, unsigned int length,
                                  const zvt::CharStyle* style, const zvt::Pen* pen, const zvt::Brush* brush, int angle,
                                  unsigned int flags) {
  need("numberDatum");
  DataPoint& point = incrementDataPoint();
  // A bubble size goes into a field of its own, beside the value that the data block gave for the
  // same point. Text and character style are not used here.
  if (bubbleSizeMode_) {
    point.bubbleSize.set(value);
    applyLook(point, nullptr, pen, brush, angle, flags);
    return;
  }
  // A number in a label block does not replace the value: a point of 12.5 that gets the label
  // number 13 with the text "13%" keeps 12.5 and takes the text. An empty text leaves the earlier
  // one in place.
  if (!labelMode_) point.setNumber(value);
  if (length != 0) point.setText(text, length);
  applyLook(point, style, pen, brush, angle, flags);
}

void ZVChartToZVVect::formatDatum(const zvt::Pen* pen, const zvt::Brush* brush, int angle, unsigned int flags) {
  need("formatDatum");
  if (bubbleSizeMode_) refuse("Received a 'formatDatum' message inside series bubble size data");
  // Changes the look alone but still uses up an index, so that the formats line up with the
  // points.
  applyLook(incrementDataPoint(), nullptr, pen, brush, angle, flags);
}

void ZVChartToZVVect::nullDatum() {
  need("nullDatum");
  // The index moves on before the check below, so that the cells after an empty one keep their
  // places.
  DataPoint& point = incrementDataPoint();
  // An empty label cell must not erase the value that the data block gave.
  if (labelMode_ && point.hasNumber()) return;
  point.setNullDatum();
}

// Describes the component to the host: the interfaces match those that the component's constructor
// publishes, the references those that `attach` binds, and the parameters those that
// `parameterChanged` answers to. A change in one place has to be made in the other as well.
ZVChartToZVVectInfo::ZVChartToZVVectInfo() : ComponentRecord("urn:x-zvt:c:charttovect", "", "", "1.0", "Talvor") {
  beginSetup();
  addInterface(Upstream, Zvt, id(InterfaceId::Chart));
  addInterface(Upstream, Zvt, id(InterfaceId::Document));
  addRequiredReference(Upstream, Zvt, id(InterfaceId::ChunkerInfo));
  addRequiredReference(Downstream, Zvt, id(InterfaceId::Vect));
  addRequiredReference(Downstream, Zvt, id(InterfaceId::Text));
  addOptionalParameter(QualityParameter, ZVOptionTypetag::Integer, "");
  addOptionalParameter(DiscardParameter, ZVOptionTypetag::Boolean, "");
  endSetup();
}

}  // namespace charttovect
