/*
 * Turns a chart's data series into the objects that draw them. Series and categories are created
 * first, then setup settles the type, axes, category and marker size of each series in list order
 * and hands it to a matching drawable series or a new one. When every series has its place, setup
 * links the drawables and the chart's axes to each other. The lists own their objects through
 * unique pointers, so references and raw pointers to them stay valid while the lists grow.
 * Resolving a series can also change the chart's graph subtype, which the series after it then
 * see.
 */
#include "garvel/component/charttovect/model/SeriesList.h"

#include <algorithm>
#include <string>

#include "garvel/component/charttovect/Chart.h"
#include "garvel/component/charttovect/series/BubbleSeries.h"
#include "garvel/component/charttovect/series/CandlestickSeries.h"
#include "garvel/component/charttovect/series/ClusteredBarSeries.h"
#include "garvel/component/charttovect/series/ContourSeries.h"
#include "garvel/component/charttovect/series/LineSeries.h"
#include "garvel/component/charttovect/series/PieSeries.h"
#include "garvel/component/charttovect/series/RadarSeries.h"
#include "garvel/component/charttovect/series/ScatterSeries.h"
#include "garvel/component/charttovect/series/StackedBarSeries.h"
#include "garvel/component/charttovect/series/StackedLineSeries.h"
#include "garvel/interfaces/PageTransform.h"
#include "zvt/base/Exception.h"

namespace charttovect {

namespace {

constexpr unsigned int StackedClassBit = 2;
// Consulted only for a series that has no class of its own; see drawableTypeOf.
constexpr unsigned int StackedSubtypeBits = 0x4C0;
constexpr unsigned int HundredPercentClassBit = 4;
constexpr unsigned int HiloLinesFlag = 4;
constexpr unsigned int HiloScatterFlag = 8;
// The highest value axis type for which resolveSeries checks that the two axes differ in kind.
constexpr std::uint32_t MaxBoxAxisType = 5;
constexpr auto ContourColourType = static_cast<ZVSeriesTypetag>(SeriesRole::ContourColours);
constexpr ColorRef DefaultContourColours[] = {0xA57142, 0x4245AD, 0x4AA68C, 0x8C5973,
                                              0xAD9A42, 0x3986DE, 0xCEAA94, 0x9492D6};

ZVSeriesTypetag seriesType(std::uint32_t type) { return static_cast<ZVSeriesTypetag>(type); }
std::uint32_t number(ZVSeriesTypetag type) { return static_cast<std::uint32_t>(type); }
// The series types that have a drawing of their own are the drawable types' numbers.
ZVSeriesTypetag seriesType(DrawableType type) { return static_cast<ZVSeriesTypetag>(type); }
// The cast checks nothing: a number that is a series role and no drawable type simply matches none
// of the cases it is compared with.
DrawableType drawable(ZVSeriesTypetag type) { return static_cast<DrawableType>(type); }
std::uint32_t value(GraphType type) { return static_cast<std::uint32_t>(type); }

/// Where a new drawable series goes in the draw order: areas first, then bars and columns, then the rest.
enum class DrawLayer { Area, Bar, Other };

DrawLayer layerOf(DrawableType type) {
  using enum DrawableType;
  if (type == Area || type == StackedArea) return DrawLayer::Area;
  // The stacked and clustered forms share a layer, so a mixed chart keeps them together behind its
  // lines.
  if (type == DrawableType::Bar || type == Column || type == StackedBar || type == StackedColumn) {
    return DrawLayer::Bar;
  }
  return DrawLayer::Other;
}

/// The series type that a graph type gives a series that names none; 0 where the graph type has none.
std::uint32_t defaultSeriesType(std::uint32_t graphType) {
  // Pie and stock charts yield a role rather than a drawable type; drawableTypeOf turns the pie
  // role into the pie drawing later.
  switch (static_cast<GraphType>(graphType)) {
    case GraphType::Bar:
    case GraphType::Area3D: return static_cast<std::uint32_t>(DrawableType::Bar);
    case GraphType::Column: return static_cast<std::uint32_t>(DrawableType::Column);
    case GraphType::Line: return static_cast<std::uint32_t>(DrawableType::Line);
    case GraphType::Pie: return SeriesRole::PieValue;
    case GraphType::Radar: return static_cast<std::uint32_t>(DrawableType::Radar);
    case GraphType::Stock: return SeriesRole::Closing;
    // From contours to smooth scatters a graph type's series draw as the drawable type of the same number.
    default:
      return graphType >= value(GraphType::Contour) && graphType <= value(GraphType::SmoothScatter) ? graphType : 0;
  }
}

/// "X", "Y" or "Z" when both types are of that kind, else null.
const char* sameKind(ZVAxisTypetag a, ZVAxisTypetag b) {
  if (isXType(a) && isXType(b)) return "X";
  if (isYType(a) && isYType(b)) return "Y";
  if (isZType(a) && isZType(b)) return "Z";
  return nullptr;
}

}  // namespace

// The band colours of a contour chart that sends none: solid fills, or pens alone for the wire form.
void SeriesList::addDefaultContourColours() {
  // The index is taken before the list grows, so the new series is numbered as the last one. It
  // carries the contour colour type, by which dataSeriesByType finds it.
  DataSeries& colours = createDataSeries(static_cast<int>(series_.size()));
  colours.seriesType.set(ContourColourType);
  const bool wire = static_cast<std::uint32_t>(chart_.graphForm) == GraphForm::Wire;
  for (std::size_t i = 0; i < std::size(DefaultContourColours); ++i) {
    DataPoint& point = colours.data.pointAt(static_cast<int>(i));
    zvt::Pen pen;
    zvt::Brush brush;
    // The brush starts as null so that the wire form leaves the bands unfilled; the solid form
    // replaces it and leaves the pen at its default.
    brush.setNull();
    if (wire) {
      pen = zvt::Pen(DefaultContourColours[i], 0);
    } else {
      brush = zvt::Brush(DefaultContourColours[i], 0);
    }
    point.editStyle().setPen(pen);
    point.editStyle().setBrush(brush);
  }
}

// The labels' default font is ten points at the section's resolution, which a series on its own does not know.
void SeriesList::setLabelDefaults(DataSeries& series) const {
  series.labelStyle.setDefaults(zvt::ownVDPI(chart_.chunkerInfo));
}

// The index is the caller's and is not compared with the position in the list, which is what setup
// counts by. The returned reference outlives later additions, because the list moves only the
// pointers.
DataSeries& SeriesList::createDataSeries(int index) {
  series_.push_back(std::make_unique<DataSeries>(index));
  setLabelDefaults(*series_.back());
  return *series_.back();
}

Category& SeriesList::createCategory() {
  // A category's index is its position, read before the push: the first gets 0. It takes the same
  // label defaults as a data series.
  categories_.push_back(std::make_unique<Category>(static_cast<int>(categories_.size())));
  setLabelDefaults(*categories_.back());
  return *categories_.back();
}

// Compares the type stored in the series, not the drawable type derived from it, and gives the
// first match in creation order or null.
DataSeries* SeriesList::dataSeriesByType(ZVSeriesTypetag type) const {
  for (const auto& series : series_) {
    if (series->type() == type) return series.get();
  }
  return nullptr;
}

ZVSeriesTypetag SeriesList::drawableTypeOf(const DataSeries& series) const {
  // A class set on the series overrides the chart's subtype altogether: class 2 makes a column
  // stacked in a plain chart, and a class of 0 that is marked set keeps it unstacked in a stacked
  // one.
  const bool stacked = series.seriesClass.isSet()
                           ? (series.seriesClass.value() & StackedClassBit) != 0
                           : (static_cast<unsigned int>(chart_.graphSubtype) & StackedSubtypeBits) != 0;
  using enum DrawableType;
  const std::uint32_t t = number(series.type());
  switch (drawable(series.type())) {
    case Bar: return seriesType(stacked ? StackedBar : Bar);
    case Column: return seriesType(stacked ? StackedColumn : Column);
    case Line: return seriesType(stacked ? StackedLine : Line);
    case Area: return seriesType(stacked ? StackedArea : Area);
    case Radar: return seriesType(stacked ? StackedRadar : Radar);
    default: break;
  }
  if (t == SeriesRole::Volume) {
    // The lines flag is tested first and wins when both are set: flags of 12 give a line, 8 a
    // smooth scatter and 0 a column. Stacking plays no part for volume.
    if ((chart_.hiloFlags & HiloLinesFlag) != 0) return seriesType(Line);
    return seriesType((chart_.hiloFlags & HiloScatterFlag) != 0 ? SmoothScatter : Column);
  }
  if (t == SeriesRole::ContourColours) return seriesType(Contour);
  if (t >= SeriesRole::PieValue && t <= SeriesRole::PieFourth) return seriesType(Pie);
  if (t >= SeriesRole::FirstExtreme && t <= SeriesRole::Opening) return seriesType(Candlestick);
  // Any other type stands for itself, 0 included, which findDrawableSeries takes as having no
  // drawing.
  return series.type();
}

DrawableSeries* SeriesList::drawing(const DataSeries& series) const {
  for (const auto& drawable : drawables_) {
    const auto& members = drawable->members();
    // Members are matched by address, so only the very object that was added is found, not one
    // with equal contents.
    if (std::find(members.begin(), members.end(), &series) != members.end()) return drawable.get();
  }
  return nullptr;
}

DrawableSeries* SeriesList::findDrawableSeries(const DataSeries& series) const {
  const ZVSeriesTypetag type = drawableTypeOf(series);
  if (number(type) == 0) return nullptr;
  for (const auto& drawable : drawables_) {
    if (drawable->type() != type) continue;
    const DrawableType kind = drawable->drawableType();
    // Candlesticks and pies gather all their series in one drawing whatever axes those name, since
    // the prices of a stock chart or the parts of a pie belong to one picture.
    if (kind == DrawableType::Candlestick || kind == DrawableType::Pie) return drawable.get();
    // The remaining types share a drawing only when both axes agree, so columns on two different
    // value axes become two drawable series.
    if (drawable->plotAxisType.value() == series.plotAxisType.value() &&
        drawable->catAxisType.value() == series.catAxisType.value()) {
      return drawable.get();
    }
  }
  return nullptr;
}

DrawableSeries* SeriesList::createDrawableSeries(DataSeries& series) {
  // The search compares axis types, so the series must have its final type and axes before it
  // comes here.
  if (DrawableSeries* existing = findDrawableSeries(series)) {
    existing->addSeries(series);
    return existing;
  }
  const ZVSeriesTypetag type = drawableTypeOf(series);
  std::unique_ptr<DrawableSeries> drawable;
  switch (static_cast<DrawableType>(type)) {
    case DrawableType::Bar:
    case DrawableType::Column: drawable = std::make_unique<ClusteredBarSeries>(chart_, type); break;
    case DrawableType::Pie: drawable = std::make_unique<PieSeries>(chart_, type); break;
    case DrawableType::Candlestick: drawable = std::make_unique<CandlestickSeries>(chart_, type); break;
    case DrawableType::Line:
    case DrawableType::Area:
    case DrawableType::Line3D: drawable = std::make_unique<LineSeries>(chart_, type); break;
    case DrawableType::StackedLine:
    case DrawableType::StackedArea: drawable = std::make_unique<StackedLineSeries>(chart_, type); break;
    case DrawableType::StackedBar:
    case DrawableType::StackedColumn: drawable = std::make_unique<StackedBarSeries>(chart_, type); break;
    case DrawableType::Radar: drawable = std::make_unique<RadarSeries>(chart_, type, false); break;
    case DrawableType::StackedRadar: drawable = std::make_unique<RadarSeries>(chart_, type, true); break;
    case DrawableType::Scatter:
    case DrawableType::SmoothScatter: drawable = std::make_unique<ScatterSeries>(chart_, type); break;
    case DrawableType::Bubble: drawable = std::make_unique<BubbleSeries>(chart_, type); break;
    case DrawableType::Contour: drawable = std::make_unique<ContourSeries>(chart_, type); break;
    // Returning before the insertion leaves the list untouched, and drawing then gives null for
    // this series.
    default: return nullptr;  // a type without a drawing class is drawn by none
  }
  // The reference is taken before the pointer is moved into the list; the object itself does not
  // move, so it stays usable below.
  DrawableSeries& added = *drawable;
  auto at = drawables_.end();
  switch (layerOf(added.drawableType())) {
    // Inserting at the front puts a later area before the earlier ones.
    case DrawLayer::Area: at = drawables_.begin(); break;
    case DrawLayer::Bar:
      // Bars go directly behind the areas and thus before earlier bars: with an area, a bar and a
      // line in the list, a new column becomes the second of four.
      at = std::find_if(drawables_.begin(), drawables_.end(),
                        [](const auto& d) { return layerOf(d->drawableType()) != DrawLayer::Area; });
      break;
    case DrawLayer::Other: break;
  }
  drawables_.insert(at, std::move(drawable));
  // The first series gives the drawable its axis types; findDrawableSeries compares later series
  // with these.
  added.plotAxisType.set(series.plotAxisType.value());
  added.catAxisType.set(series.catAxisType.value());
  added.addSeries(series);
  return &added;
}

void SeriesList::resolveSeries(DataSeries& series, int i) {
  const auto graphType = static_cast<std::uint32_t>(chart_.graphType);
  // The series class turns a plain stacked subtype into its stacked or 100% form.
  const unsigned int seriesClass = series.seriesClass.value();
  // Class 2 gives the stacked form, and 4 or 6 the 100% form, as the 100% bit decides. The subtype
  // belongs to the chart, so the change also reaches series resolved later that have no class.
  if ((seriesClass & (StackedClassBit | HundredPercentClassBit)) != 0) {
    const bool hundred = (seriesClass & HundredPercentClassBit) != 0;
    const auto subtype = static_cast<std::uint32_t>(chart_.graphSubtype);
    using namespace GraphSubtype;
    if (subtype == Plain || subtype == Clustered) {
      chart_.graphSubtype = static_cast<ZVGraphSubtypetag>(hundred ? HundredPercent : Stacked);
    }
    if (subtype == Plain3D || subtype == Clustered3D) {
      chart_.graphSubtype = static_cast<ZVGraphSubtypetag>(hundred ? HundredPercent3D : Stacked3D);
    }
  }
  // A type that the document names is kept. A series still at 0 after this gets no drawable
  // series.
  if (number(series.type()) == 0 && graphType <= value(GraphType::Stock)) {
    const std::uint32_t fallback = defaultSeriesType(graphType);
    if (fallback != 0) series.seriesType.set(seriesType(fallback));
  }
  using enum DrawableType;
  if (graphType == value(GraphType::Radar)) {
    // The type is read once, so a line turned into a radar here is not tested again as something
    // else.
    const DrawableType t = drawable(series.type());
    if (t == Line || t == Area) series.seriesType.set(seriesType(Radar));
    if (t == StackedLine || t == StackedArea) series.seriesType.set(seriesType(StackedRadar));
  }
  // Bars run along the direction of the value axis that the document names; a series that names none keeps the
  // direction of its type, and gets the axes that direction asks for below.
  if (series.plotAxisType.isSet()) {
    const ZVAxisTypetag plotAxis = series.plotAxisType.value();
    if (drawable(series.type()) == Bar && isYType(plotAxis)) series.seriesType.set(seriesType(Column));
    if (drawable(series.type()) == Column && isXType(plotAxis)) series.seriesType.set(seriesType(Bar));
  }
  if (graphType != value(GraphType::Pie)) {
    const bool plotGiven = series.plotAxisType.isSet();
    const bool catGiven = series.catAxisType.isSet();
    const DrawableType t = drawable(series.type());
    // Without any axes the type decides: a bar gets X1 for its values and Y1 for its categories, a
    // column the reverse.
    if (!plotGiven && !catGiven) {
      const bool across = t == Bar || t == Line3D || t == Scatter;
      series.plotAxisType.set(axisType(across ? AxisType::X1 : AxisType::Y1));
      series.catAxisType.set(axisType(across ? AxisType::Y1 : AxisType::X1));
    } else if (!plotGiven) {
      // One given axis puts the other across it: an X type is paired with Y1, and everything else,
      // Z types included, with X1.
      series.plotAxisType.set(axisType(isXType(series.catAxisType.value()) ? AxisType::Y1 : AxisType::X1));
    } else if (!catGiven) {
      series.catAxisType.set(axisType(isXType(series.plotAxisType.value()) ? AxisType::Y1 : AxisType::X1));
    } else if (static_cast<std::uint32_t>(series.plotAxisType.value()) <= MaxBoxAxisType) {
      const char* kind = sameKind(series.plotAxisType.value(), series.catAxisType.value());
      // Two axes of one kind cannot span a plot. The exception leaves setup at once, with the
      // earlier series already placed and no axes linked yet.
      if (kind != nullptr) {
        throw zvt::Exception(Result::BadArgument, "Invalid axis combination for series " + std::to_string(i) +
                                                      ". Plot axis type and category axis type can not both be " +
                                                      kind + ".");
      }
    }
  }
  if (!categories_.empty()) {
    // Series beyond the last category fall back to the first: with three categories, series 2
    // takes category 2 and series 3 takes category 0.
    const auto slot = static_cast<std::size_t>(i) < categories_.size() ? static_cast<std::size_t>(i) : 0;
    series.category = categories_[slot].get();
  }
  if (series.marker.shape != 0 && series.marker.shape != 1 && series.marker.size == 0) {
    // Three fifths of the label font, or of a twentieth of an inch when the font has no size.
    const zvt::Font* font = series.labelStyle.font();
    const int base = font != nullptr && font->absSize() != 0 ? font->absSize()
                                                             : static_cast<int>(zvt::ownVDPI(chart_.chunkerInfo) / 20);
    // Multiplying before dividing keeps the integer result from becoming 0: without a font size,
    // 96 dots per inch give a base of 4 and a marker of 2.
    series.marker.size = base * 3 / 5;
  }
  createDrawableSeries(series);
}

// Runs once, after all series and categories exist: a series created later would not be resolved,
// and a second run would enter the drawables on their axes again.
void SeriesList::setup() {
  // The default colours must be added before the loop, which then resolves them like any other
  // series.
  if (chart_.type() == GraphType::Contour && dataSeriesByType(ContourColourType) == nullptr) addDefaultContourColours();
  for (std::size_t i = 0; i < series_.size(); ++i) resolveSeries(*series_[i], static_cast<int>(i));
  // Axes are linked only now, because the list of drawables is complete and ordered only after the
  // last series. The axes hold plain pointers; this list remains the owner.
  for (const auto& drawable : drawables_) {
    if (Axis* axis = chart_.axisByTypeWithFallback(drawable->plotAxisType.value())) {
      drawable->setPlotAxis(axis);
      axis->drawables.push_back(drawable.get());
    }
    if (Axis* axis = chart_.axisByTypeWithFallback(drawable->catAxisType.value())) {
      drawable->setCatAxis(axis);
      axis->drawables.push_back(drawable.get());
    }
  }
  if (!drawables_.empty()) {
    // The categories follow the first drawable in draw order, not in creation order: if an area
    // was created after a line, the area's category axis counts.
    if (Axis* axis = chart_.axisByTypeWithFallback(drawables_.front()->catAxisType.value())) {
      for (const auto& category : categories_) category->plotAxis = axis;
    }
  }
}

}  // namespace charttovect
