/*
 * Builds the model of one chart and completes it before it is laid out. While messages arrive, the
 * create methods add axes, titles and a legend that the chart owns, and the setters store what was
 * given. `setup` then runs the private steps over that shared state: graph type, subtype and form
 * are settled first, axis types follow from them, and series, titles, axes and legend are set up
 * on the result. The steps rewrite graph, axis and title types in place, so they belong to one run
 * per model.
 */
#include "garvel/component/charttovect/Chart.h"

#include <algorithm>
#include <cmath>

#include "garvel/component/charttovect/axis/DateAxis.h"
#include "garvel/component/charttovect/axis/NumericAxis.h"
#include "garvel/component/charttovect/axis/UnitAxis.h"
#include "zvt/base/Exception.h"

namespace charttovect {

namespace {

constexpr unsigned int White = 0xFFFFFF;
constexpr double ZeroSnapForAlignedAxes = 20;

// Partners differ in their lowest bit alone, so flipping it leads from X1 to X2 and from X2 back
// to X1.
ZVAxisTypetag partnerOf(ZVAxisTypetag type) {
  return static_cast<ZVAxisTypetag>(static_cast<std::uint32_t>(type) ^ 1u);
}

constexpr std::uint32_t value(auto e) { return static_cast<std::uint32_t>(e); }

}  // namespace

// `seriesList`, `plot` and `plotArea` receive a reference to a chart that is still being
// constructed, so their constructors must not rely on members declared after them. The referenced
// objects belong to the caller and have to outlive the chart, the quality settings included, which
// are held by pointer.
Chart::Chart(zvt::Log& chartLog, zvt::ZVChunkerInfo& info, zvt::ZVVect& output, zvt::ZVText& textOutput,
             const zvt::QualitySettings& settings)
    : log(chartLog),
      chunkerInfo(info),
      vect(output),
      text(textOutput),
      quality(&settings),
      seriesList(*this),
      plot(*this),
      plotArea(*this) {
  hiloPen.setPen(zvt::Brush(0, 0), 0, 0);
  border.setMargin(0);
  border.setPadding(0);
  border.setBrush(zvt::Brush(White, 0));
}

// Members are destroyed in reverse order of declaration, so the position records and the title
// stack go before the legend and the titles they refer to. Keep that order when moving members.
Chart::~Chart() = default;

void Chart::setSize(int width, int height) {
  width_ = width;
  height_ = height;
}

void Chart::setBreakoutInfo(unsigned int splitType, double splitValue, int value1, int value2) {
  breakoutInfo = {true, splitType, splitValue, value1, value2};
}

void Chart::setPieInfo(const GDIPOINTtag& centre, unsigned int radius, unsigned int startAngle, unsigned int flags,
                       unsigned int holeSize, int value1, int value2, const zvt::Brush& brush) {
  pieInfo = {centre, radius, startAngle, flags, holeSize, value1, value2, brush};
}

// The legend has to exist first, because `createLegend` writes default flags of its own and would
// overwrite any stored earlier.
void Chart::setLegendPositionFlags(unsigned int flags) {
  if (!legend) throw zvt::Exception(Result::BadArgument, "Legend doesn't exist");
  legendPositionFlags = PositionFlags::complete(flags);
}

Legend& Chart::createLegend() {
  if (legend) throw zvt::Exception(Result::BadArgument, "Legend already exists");
  legend = std::make_unique<Legend>(*this);
  legendPos = std::make_unique<zvt::GlyphPos>(*legend, 0, 0);
  legendPositionFlags = PositionFlags::Right | PositionFlags::Middle;
  return *legend;
}

Title& Chart::createTitle() {
  titles.push_back(std::make_unique<Title>(*this));
  return *titles.back();
}

// An unknown class throws before anything is added, so `axes` gets no null entry. The returned
// reference stays valid as the vector grows, but `setupZAxis` may erase a Z axis later.
Axis& Chart::createAxis(ZVAxisClasstag axisClass) {
  std::unique_ptr<Axis> axis;
  switch (static_cast<AxisClass>(axisClass)) {
    case AxisClass::Value: axis = std::make_unique<ValueAxis>(*this); break;
    case AxisClass::Category: axis = std::make_unique<CategoryAxis>(*this, axisClass); break;
    case AxisClass::Series: axis = std::make_unique<SeriesAxis>(*this); break;
    case AxisClass::X: axis = std::make_unique<XAxis>(*this); break;
    case AxisClass::Date: axis = std::make_unique<DateAxis>(*this); break;
    default: throw zvt::Exception(Result::BadArgument, "Invalid axis class in Chart::createAxis");
  }
  axes.push_back(std::move(axis));
  return *axes.back();
}

Axis* Chart::axisByClass(ZVAxisClasstag axisClass) const {
  for (const auto& axis : axes) {
    if (axis->axisClass() == axisClass) return axis.get();
  }
  return nullptr;
}

Axis* Chart::axisByType(ZVAxisTypetag type) const {
  for (const auto& axis : axes) {
    if (axis->type() == type) return axis.get();
  }
  return nullptr;
}

Axis* Chart::axisByTypeWithFallback(ZVAxisTypetag type) const {
  if (Axis* axis = axisByType(type)) return axis;
  // Types above Z2 have no partner; flipping their lowest bit would lead to an unrelated type.
  // Asked for Y1 when the chart has just Y2, this gives Y2.
  return value(type) <= value(AxisType::Z2) ? axisByType(partnerOf(type)) : nullptr;
}

void Chart::setAxisTitle(ZVAxisTypetag type, Title& title) {
  if (Axis* axis = axisByType(type)) axis->setTitle(title);
}

// Has to run before `setup`, because `setupTitles` sorts titles by whether they have a preferred
// location; with those forgotten, titles that belong to no axis join the stack.
void Chart::resetLayout() {
  location = {0, 0};
  graphLocation = {};
  graphSize = {};
  if (legend) legend->resetLayout();
  for (const auto& title : titles) title->resetLayout();
}

// Setup: the rules run in this order, each seeing the results of the ones before.
void Chart::setup() {
  // Comes before the defaults because it may turn an area chart whose form is 0 into columns, with
  // a subtype and form that `setupDefaults` then leaves alone.
  setupZAxis();
  setupDefaults();
  // Bars, 3D lines and scatters run their values along X: their axes change places.
  const GraphType kind = type();
  // `kind` is read after the defaults, since a chart without a type has become a bar chart by now.
  // The exchange precedes `setupTitles`, which attaches titles by axis type; a second exchange
  // would undo the first.
  if (kind == GraphType::Bar || kind == GraphType::Line3D || kind == GraphType::Scatter) exchangeXAndY();
  seriesList.setup();
  setupRadarAndPieAxes();
  setupTitles();
  setupAxes();
  if (legend) {
    // Flags of 0 mean that no arrangement was chosen: a legend at the left or right gets columns,
    // any other gets rows.
    if (legend->flags == 0) {
      const bool side = (legendPositionFlags & (PositionFlags::Left | PositionFlags::Right)) != 0;
      legend->flags = side ? LegendFlags::Columns : LegendFlags::Rows;
    }
    legend->setup();
  }
  // A 3D plot is drawn as one scene with its axes, so its frame goes round the whole plot area.
  if (plotBorder && is3D()) {
    plotArea.setBorder(*plotBorder);
  } else if (plotBorder) {
    plot.setBorder(*plotBorder);
  }
}

void Chart::setupZAxis() {
  using enum GraphType;
  using namespace GraphSubtype;
  const GraphType kind = type();
  const auto subtype = value(graphSubtype);
  const bool needsZ = ((kind == Line || kind == Line3D) && (subtype == Plain3D || subtype == Ribbons3D)) ||
                      ((kind == Area3D || kind == Contour) && subtype == Plain3D) ||
                      ((kind == Bar || kind == Column) && subtype == ThreeAxes3D);
  if (needsZ) {
    Axis* z = axisByTypeWithFallback(axisType(AxisType::Z1));
    // An area chart without a form becomes boxes, on three axes when a Z axis was given and
    // clustered otherwise. It returns before the warning below, because clustered columns need no
    // Z axis.
    if (kind == Area3D && subtype == Plain3D && value(graphForm) == 0) {
      graphType = static_cast<ZVGraphTypetag>(Column);
      graphForm = static_cast<ZVGraphFormtag>(GraphForm::Box);
      graphSubtype = static_cast<ZVGraphSubtypetag>(z != nullptr ? ThreeAxes3D : Clustered3D);
      return;
    }
    if (z == nullptr) {
      log.logWarning(
          "This chart type and subtype requires a Z axis, but no Z axis was specified. A default Z axis will be "
          "created.");
      createAxis(static_cast<ZVAxisClasstag>(AxisClass::Series)).setAxisType(axisType(AxisType::Z1));
    }
    return;
  }
  // Walks backwards, so that `erase` returns an element already checked and the next `--it` steps
  // to the one before the gap. With the axes X, Z, Y it sees Y, then Z, and after the erase goes
  // on to X.
  for (auto it = axes.end(); it != axes.begin();) {
    --it;
    if (isZType((*it)->type())) {
      log.logWarning("A Z axis was specified, but is not supported for this chart type");
      it = axes.erase(it);
    }
  }
  if (kind == Area3D && subtype == Plain && value(graphForm) == 0) {
    graphType = static_cast<ZVGraphTypetag>(Column);
    graphSubtype = static_cast<ZVGraphSubtypetag>(Clustered);
    graphForm = static_cast<ZVGraphFormtag>(GraphForm::Box);
  }
}

void Chart::setupDefaults() {
  using enum GraphType;
  if (type() == None) graphType = static_cast<ZVGraphTypetag>(Bar);
  const GraphType kind = type();
  if (value(graphSubtype) == 0) {
    std::uint32_t subtype = 0;
    switch (kind) {
      case Bar:
      case Column: subtype = GraphSubtype::Clustered; break;
      case Line:
      case Pie:
      case Radar:
      case Line3D:
      case Bubble:
      case Stock: subtype = GraphSubtype::Plain; break;
      case Area3D: subtype = GraphSubtype::DefaultArea3D; break;
      case Contour: subtype = GraphSubtype::Plain3D; break;
      case Scatter:
      case SmoothScatter: subtype = GraphSubtype::Scatter; break;
      // With Bubble at 17 and SmoothScatter at 22 the test takes in the types 18 to 21; a type
      // outside it keeps subtype 0.
      default:
        // The graph types after bubbles that draw no series of their own here are plain as well.
        if (value(kind) > value(Bubble) && value(kind) < value(SmoothScatter)) subtype = GraphSubtype::Plain;
        break;
    }
    graphSubtype = static_cast<ZVGraphSubtypetag>(subtype);
  }
  if (value(graphForm) == 0) {
    std::uint32_t form = 0;
    switch (kind) {
      case Bar:
      case Column: form = GraphForm::Box; break;
      case Line:
      case Radar:
      case Line3D: form = GraphForm::LinesAndMarkers; break;
      case Pie: form = GraphForm::Pies; break;
      case Contour: form = GraphForm::Filled; break;
      case Scatter:
      case SmoothScatter: form = GraphForm::Markers; break;
      case Stock: {
        const auto has = [&](std::uint32_t role) {
          return seriesList.dataSeriesByType(static_cast<ZVSeriesTypetag>(role)) != nullptr;
        };
        const bool open = has(SeriesRole::Opening);
        const bool close = has(SeriesRole::Closing);
        const bool volume = has(SeriesRole::Volume);
        // Without a closing series the volume has no say: opening and volume together give
        // StockOpenHighLow. Closing and volume without opening give StockVolumeHighLowClose.
        if (!close) {
          form = open ? GraphForm::StockOpenHighLow : GraphForm::StockHighLow;
        } else if (open) {
          form = volume ? GraphForm::StockVolumeOpenHighLowClose : GraphForm::StockOpenHighLowClose;
        } else {
          form = volume ? GraphForm::StockVolumeHighLowClose : GraphForm::StockHighLowClose;
        }
        break;
      }
      default: break;
    }
    graphForm = static_cast<ZVGraphFormtag>(form);
  }
}

// Titles and series refer to axes by type, so all three must change together, or a title or series
// would point at the wrong axis.
void Chart::exchangeXAndY() {
  const auto swapped = [](ZVAxisTypetag type) {
    switch (axisType(type)) {
      case AxisType::X1: return axisType(AxisType::Y1);
      case AxisType::X2: return axisType(AxisType::Y2);
      case AxisType::Y1: return axisType(AxisType::X1);
      case AxisType::Y2: return axisType(AxisType::X2);
      default: return type;
    }
  };
  for (const auto& axis : axes) axis->setAxisType(swapped(axis->type()));
  for (const auto& title : titles) {
    // An X axis's title becomes the Y axis's of the same number, and the other way round.
    const auto t = value(title->titleType.value());
    constexpr std::uint32_t X1 = TitleType::FirstAxis + value(AxisType::X1);
    constexpr std::uint32_t X2 = TitleType::FirstAxis + value(AxisType::X2);
    constexpr std::uint32_t Y2 = TitleType::FirstAxis + value(AxisType::Y2);
    constexpr std::uint32_t XToY = value(AxisType::Y1) - value(AxisType::X1);
    // One offset serves both directions as long as the title types run X1, X2, Y1, Y2 without a
    // gap. An X2 title goes up by `XToY` to Y2, a Y1 title goes down by it to X1.
    if (t >= X1 && t <= Y2) title->titleType.set(static_cast<ZVChartTitleTypetag>(t <= X2 ? t + XToY : t - XToY));
  }
  for (const auto& series : seriesList.dataSeries()) {
    if (isYType(series->plotAxisType.value())) series->plotAxisType.set(swapped(series->plotAxisType.value()));
    if (isXType(series->catAxisType.value())) series->catAxisType.set(swapped(series->catAxisType.value()));
  }
}

void Chart::setupRadarAndPieAxes() {
  const auto type = static_cast<GraphType>(graphType);
  if (type == GraphType::Radar) {
    // X1 and X2 both become RadarCategory, and Y1 and Y2 both become RadarValue, so the axis
    // number is lost here.
    for (const auto& axis : axes) {
      if (isXType(axis->type())) {
        axis->setAxisType(axisType(AxisType::RadarCategory));
        axis->setAxisPosition(static_cast<ZVAxisPositiontag>(AxisPosition::RadarCategory));
      } else if (isYType(axis->type())) {
        axis->setAxisType(axisType(AxisType::RadarValue));
        axis->setAxisPosition(static_cast<ZVAxisPositiontag>(AxisPosition::RadarValue));
      } else {
        log.logWarning("Axis type must be X1, X2, Y1 or Y2 for radar charts");
        axis->setAxisPosition(static_cast<ZVAxisPositiontag>(AxisPosition::None));
      }
    }
  } else if (type == GraphType::Pie) {
    // A pie's axis only names its slices: it stands nowhere, and only a place that the document gives it is
    // worth a word.
    for (const auto& axis : axes) {
      if (static_cast<AxisPosition>(axis->axisPosition()) == AxisPosition::None) continue;
      if (axis->positionGiven()) log.logWarning("Axis position must be SOC_POSITION_NONE for pie charts");
      axis->setAxisPosition(static_cast<ZVAxisPositiontag>(AxisPosition::None));
    }
  }
}

// Sends each title to its axis, to the list of free titles or to the stack. Stack and list are
// emptied first, so that a repeated run adds no title twice. A title whose axis does not exist is
// left unattached.
void Chart::setupTitles() {
  while (titleStack.childCount() > 0) titleStack.remove(titleStack.childCount() - 1);
  freeTitlePositions.clear();
  for (const auto& title : titles) {
    const auto type = value(title->titleType.value());
    if (type >= TitleType::FirstAxis && type <= TitleType::LastAxis) {
      setAxisTitle(static_cast<ZVAxisTypetag>(type - TitleType::FirstAxis), *title);
    } else if (title->hasPreferredLocation()) {
      freeTitlePositions.push_back(std::make_unique<zvt::GlyphPos>(*title, 0, 0));
    } else if (type == TitleType::Subtitle) {
      // A subtitle goes below the first title in the stack; when the title stands at a place of its own, or
      // comes later, the subtitle heads the stack instead of failing the chart.
      titleStack.insert(std::min(1, titleStack.childCount()), *title);
    } else {
      // The title goes on top and pushes down a subtitle that came earlier: that one went to place
      // min(1, 0) = 0 and now moves to 1.
      titleStack.insert(0, *title);
    }
  }
}

// Sets up every axis, then lines up the zeros of the first value axes so that their grids agree.
void Chart::setupAxes() {
  std::vector<NumericAxis*> valueAxes;
  bool zeroMin = false;
  bool zeroMax = false;
  for (const auto& axis : axes) {
    axis->setup();
    if (static_cast<AxisClass>(axis->axisClass()) != AxisClass::Value) continue;
    auto* numeric = static_cast<NumericAxis*>(axis.get());
    if (numeric->effectiveMin() == 0) {
      zeroMin = true;
    } else if (numeric->effectiveMax() == 0) {
      zeroMax = true;
    }
    valueAxes.push_back(numeric);
  }
  if (valueAxes.size() < 2) return;
  NumericAxis& a = *valueAxes[0];
  NumericAxis& b = *valueAxes[1];
  // Compares the first two value axes alone. The one that starts above zero is set up again with
  // the changed ratio, and the step below reads its minimum afresh.
  if (a.effectiveMin() == 0 && b.effectiveMin() > 0) {
    b.zeroSnapRatio = ZeroSnapForAlignedAxes;
    b.setup();
  } else if (b.effectiveMin() == 0 && a.effectiveMin() > 0) {
    a.zeroSnapRatio = ZeroSnapForAlignedAxes;
    a.setup();
  }
  // When some axis starts at zero and none ends there, an axis whose distance from zero is smaller
  // than its `valueRange` is extended to zero. A minimum of 30 with a range of 70 becomes 0, while
  // a minimum of 500 with that range stays. With both flags set nothing moves.
  if (zeroMin && !zeroMax) {
    for (NumericAxis* axis : valueAxes) {
      if (axis->effectiveMin() > 0 && axis->effectiveMin() < axis->valueRange) {
        axis->setMinValue(0.0, false);
        axis->setup();
      }
    }
  } else if (zeroMax && !zeroMin) {
    for (NumericAxis* axis : valueAxes) {
      // The mirror case for negative values: a maximum of -20 with a `valueRange` of 50 is raised
      // to 0, one of -80 is not.
      if (axis->effectiveMax() < 0 && axis->valueRange > -axis->effectiveMax()) {
        axis->setMaxValue(0.0, false);
        axis->setup();
      }
    }
  }
}

}  // namespace charttovect
