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
#include "zvt/base/Exception.h"

namespace charttovect {

namespace {

constexpr unsigned int StackedClassBit = 2;
constexpr unsigned int StackedSubtypeBits = 0x4C0;
constexpr unsigned int HundredPercentClassBit = 4;
constexpr unsigned int HiloLinesFlag = 4;
constexpr unsigned int HiloScatterFlag = 8;
constexpr std::uint32_t MaxBoxAxisType = 5;
constexpr auto ContourColourType = static_cast<ZVSeriesTypetag>(266);
constexpr std::uint32_t ContourWireForm = 0x28;
constexpr ColorRef DefaultContourColours[] = {0xA57142, 0x4245AD, 0x4AA68C, 0x8C5973,
                                              0xAD9A42, 0x3986DE, 0xCEAA94, 0x9492D6};

ZVSeriesTypetag seriesType(std::uint32_t type) { return static_cast<ZVSeriesTypetag>(type); }
std::uint32_t number(ZVSeriesTypetag type) { return static_cast<std::uint32_t>(type); }

/// Where a new drawable series goes in the draw order: areas first, then bars and columns, then the rest.
enum class DrawLayer { Area, Bar, Other };

DrawLayer layerOf(DrawableType type) {
  using enum DrawableType;
  if (type == Area || type == StackedArea) return DrawLayer::Area;
  if (type == DrawableType::Bar || type == Column || type == StackedBar || type == StackedColumn) {
    return DrawLayer::Bar;
  }
  return DrawLayer::Other;
}

/// The series type that a graph type gives a series that names none; 0 where the graph type has none.
std::uint32_t defaultSeriesType(std::uint32_t graphType) {
  switch (graphType) {
    case 1:
    case 11: return 1;
    case 2: return 2;
    case 4: return 4;
    case 7: return 256;
    case 12: return 12;
    case 23: return 262;
    default: return graphType >= 14 && graphType <= 22 ? graphType : 0;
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
  DataSeries& colours = createDataSeries(static_cast<int>(series_.size()));
  colours.seriesType.set(ContourColourType);
  const bool wire = static_cast<std::uint32_t>(chart_.graphForm) == ContourWireForm;
  for (std::size_t i = 0; i < std::size(DefaultContourColours); ++i) {
    DataPoint& point = colours.data.pointAt(static_cast<int>(i));
    zvt::Pen pen;
    zvt::Brush brush;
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

DataSeries& SeriesList::createDataSeries(int index) {
  series_.push_back(std::make_unique<DataSeries>(index));
  return *series_.back();
}

Category& SeriesList::createCategory() {
  categories_.push_back(std::make_unique<Category>(static_cast<int>(categories_.size())));
  return *categories_.back();
}

DataSeries* SeriesList::dataSeriesByType(ZVSeriesTypetag type) const {
  for (const auto& series : series_) {
    if (series->type() == type) return series.get();
  }
  return nullptr;
}

ZVSeriesTypetag SeriesList::drawableTypeOf(const DataSeries& series) const {
  const bool stacked = series.seriesClass.isSet()
                           ? (series.seriesClass.value() & StackedClassBit) != 0
                           : (static_cast<unsigned int>(chart_.graphSubtype) & StackedSubtypeBits) != 0;
  const std::uint32_t t = number(series.type());
  switch (t) {
    case 1: return seriesType(stacked ? 0x10001 : 1);
    case 2: return seriesType(stacked ? 0x10002 : 2);
    case 4: return seriesType(stacked ? 0x10003 : 4);
    case 5: return seriesType(stacked ? 0x10007 : 5);
    case 12: return seriesType(stacked ? 0x10004 : 12);
    case 264:
      if ((chart_.hiloFlags & HiloLinesFlag) != 0) return seriesType(4);
      return seriesType((chart_.hiloFlags & HiloScatterFlag) != 0 ? 22 : 2);
    case 266: return seriesType(14);
    default:
      if (t >= 256 && t <= 259) return seriesType(0x10006);
      if (t >= 260 && t <= 263) return seriesType(0x10005);
      return seriesType(t);
  }
}

DrawableSeries* SeriesList::findDrawableSeries(const DataSeries& series) const {
  const ZVSeriesTypetag type = drawableTypeOf(series);
  if (number(type) == 0) return nullptr;
  for (const auto& drawable : drawables_) {
    if (drawable->type() != type) continue;
    const DrawableType kind = drawable->drawableType();
    if (kind == DrawableType::Candlestick || kind == DrawableType::Pie) return drawable.get();
    if (drawable->plotAxisType.value() == series.plotAxisType.value() &&
        drawable->catAxisType.value() == series.catAxisType.value()) {
      return drawable.get();
    }
  }
  return nullptr;
}

DrawableSeries* SeriesList::createDrawableSeries(DataSeries& series) {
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
    default: return nullptr;  // a type without a drawing class is drawn by none
  }
  DrawableSeries& added = *drawable;
  auto at = drawables_.end();
  switch (layerOf(added.drawableType())) {
    case DrawLayer::Area: at = drawables_.begin(); break;
    case DrawLayer::Bar:
      at = std::find_if(drawables_.begin(), drawables_.end(),
                        [](const auto& d) { return layerOf(d->drawableType()) != DrawLayer::Area; });
      break;
    case DrawLayer::Other: break;
  }
  drawables_.insert(at, std::move(drawable));
  added.plotAxisType.set(series.plotAxisType.value());
  added.catAxisType.set(series.catAxisType.value());
  added.addSeries(series);
  return &added;
}

void SeriesList::resolveSeries(DataSeries& series, int i) {
  const auto graphType = static_cast<std::uint32_t>(chart_.graphType);
  // The series class turns a plain stacked subtype into its stacked or 100% form.
  const unsigned int seriesClass = series.seriesClass.value();
  if ((seriesClass & 6) != 0) {
    const bool hundred = (seriesClass & HundredPercentClassBit) != 0;
    const auto subtype = static_cast<std::uint32_t>(chart_.graphSubtype);
    if (subtype == 17 || subtype == 33) chart_.graphSubtype = static_cast<ZVGraphSubtypetag>(hundred ? 129 : 65);
    if (subtype == 18 || subtype == 34) chart_.graphSubtype = static_cast<ZVGraphSubtypetag>(hundred ? 130 : 66);
  }
  if (number(series.type()) == 0 && graphType <= 23) {
    const std::uint32_t fallback = defaultSeriesType(graphType);
    if (fallback != 0) series.seriesType.set(seriesType(fallback));
  }
  if (graphType == static_cast<std::uint32_t>(GraphType::Radar)) {
    const std::uint32_t t = number(series.type());
    if (t == 4 || t == 5) series.seriesType.set(seriesType(12));
    if (t == 0x10003 || t == 0x10007) series.seriesType.set(seriesType(0x10004));
  }
  // Bars run along the value axis's direction.
  if (number(series.type()) == 1 && isYType(series.plotAxisType.value())) series.seriesType.set(seriesType(2));
  if (number(series.type()) == 2 && isXType(series.plotAxisType.value())) series.seriesType.set(seriesType(1));
  if (graphType != static_cast<std::uint32_t>(GraphType::Pie)) {
    const bool plotGiven = series.plotAxisType.isSet();
    const bool catGiven = series.catAxisType.isSet();
    const std::uint32_t t = number(series.type());
    if (!plotGiven && !catGiven) {
      const bool across = t == 1 || t == 15 || t == 16;
      series.plotAxisType.set(axisType(across ? AxisType::X1 : AxisType::Y1));
      series.catAxisType.set(axisType(across ? AxisType::Y1 : AxisType::X1));
    } else if (!plotGiven) {
      series.plotAxisType.set(axisType(isXType(series.catAxisType.value()) ? AxisType::Y1 : AxisType::X1));
    } else if (!catGiven) {
      series.catAxisType.set(axisType(isXType(series.plotAxisType.value()) ? AxisType::Y1 : AxisType::X1));
    } else if (static_cast<std::uint32_t>(series.plotAxisType.value()) <= MaxBoxAxisType) {
      const char* kind = sameKind(series.plotAxisType.value(), series.catAxisType.value());
      if (kind != nullptr) {
        throw zvt::Exception(Result::BadArgument, "Invalid axis combination for series " + std::to_string(i) +
                                                      ". Plot axis type and category axis type can not both be " +
                                                      kind + ".");
      }
    }
  }
  if (!categories_.empty()) {
    const auto slot = static_cast<std::size_t>(i) < categories_.size() ? static_cast<std::size_t>(i) : 0;
    series.category = categories_[slot].get();
  }
  if (series.marker.shape != 0 && series.marker.shape != 1 && series.marker.size == 0) {
    // Three fifths of the label font, or of a twentieth of an inch when the font has no size.
    const zvt::Font* font = series.labelStyle.font();
    const int base = font != nullptr && font->absSize() != 0 ? font->absSize()
                                                             : static_cast<int>(chart_.chunkerInfo.vectorVDPI() / 20);
    series.marker.size = base * 3 / 5;
  }
  createDrawableSeries(series);
}

void SeriesList::setup() {
  if (chart_.type() == GraphType::Contour && dataSeriesByType(ContourColourType) == nullptr) addDefaultContourColours();
  for (std::size_t i = 0; i < series_.size(); ++i) resolveSeries(*series_[i], static_cast<int>(i));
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
    if (Axis* axis = chart_.axisByTypeWithFallback(drawables_.front()->catAxisType.value())) {
      for (const auto& category : categories_) category->plotAxis = axis;
    }
  }
}

}  // namespace charttovect
