/*
 * Sets up the axes whose positions are indexes. Each setup() first settles whether labels stand
 * between the ticks, then counts its categories or series and hands the count to
 * UnitAxis::scale(), which stores the resulting bounds and intervals and ends in Axis::setup() for
 * the ticks and labels. The order matters, because scaling already depends on the label position.
 */
#include "garvel/component/charttovect/axis/UnitAxis.h"

#include <algorithm>
#include <optional>

#include "garvel/component/charttovect/Chart.h"
#include "garvel/component/charttovect/axis/Scaling.h"
#include "garvel/component/charttovect/series/DrawableSeries.h"

namespace charttovect {

namespace {

/// The contour chart's colour series, which the series axis does not count.
constexpr auto ContourColourSeries = static_cast<ZVSeriesTypetag>(SeriesRole::ContourColours);

// An automatic value is passed on as absent, so a number left in the member by an earlier run is
// not taken as given.
std::optional<double> given(double value, bool automatic) {
  return automatic ? std::nullopt : std::optional<double>(value);
}

bool wantsSlots(DrawableType type) {
  using enum DrawableType;
  return type == Bar || type == Column || type == StackedBar || type == StackedColumn || type == Candlestick;
}

}  // namespace

bool categoryLabelsBetween(const Chart& chart, const std::vector<DrawableSeries*>& drawables) {
  if (std::any_of(drawables.begin(), drawables.end(),
                  [](const DrawableSeries* series) { return wantsSlots(series->drawableType()); })) {
    return true;
  }
  using enum GraphType;
  const GraphType type = chart.type();
  const auto subtype = static_cast<unsigned int>(chart.graphSubtype);
  const auto form = static_cast<unsigned int>(chart.graphForm);
  if (type == Bar || type == Column || type == Area3D || type == Stock) return true;
  // Line charts put their labels between the ticks too, except for the plain 3D subtype and the
  // two area forms.
  if (type == Line || type == Line3D) {
    return subtype != GraphSubtype::Plain3D && form != GraphForm::Area && form != GraphForm::AreaVariant;
  }
  return false;
}

// Maps an axis value to its share of the range: with minValue 0 and valueRange 4, value 1 gives
// 0.25. Both members must have been set by scale().
double UnitAxis::scaleValue(double value) const { return (value - minValue) / valueRange; }

void UnitAxis::scale(int count, std::optional<double> min, std::optional<double> max) {
  std::vector<std::string> warnings;
  const UnitScale s = scaleUnits(count, min, max, given(majorInterval, autoMajor), given(minorInterval, autoMinor),
                                 labelsBetweenTicks, warnings);
  for (const std::string& warning : warnings) logWarning(warning);
  // After any warning the given bounds are cleared, not just skipped, so the next setup() finds
  // none and scales automatically.
  if (!warnings.empty()) {
    autoMin = autoMax = true;
    givenMin.clear();
    givenMax.clear();
  }
  // A given interval that is not above 0 turns automatic.
  if (!(majorInterval > 0) && !autoMajor) {
    logWarning("Major interval is <= 0. Ignoring.");
    autoMajor = true;
  }
  // The negated test also catches NaN. It has to run before the scaled intervals overwrite the
  // given ones below.
  if (!(minorInterval > 0) && !autoMinor) {
    logWarning("Minor interval is <= 0. Ignoring.");
    autoMinor = true;
  }
  minValue = s.min;
  maxValue = s.max;
  majorInterval = s.major;
  minorInterval = s.minor;
  indexShift = s.indexShift;
  valueRange = s.range;
  firstTickValue = s.firstTick;
  lastTickValue = s.lastTick;
  Axis::setup();
}

void UnitAxis::createTickLabels(std::vector<TickLabel>& labels) { Axis::createTickLabels(labels); }

void CategoryAxis::setup() {
  if (labelPosAutomatic) setLabelPosBetweenTicks(categoryLabelsBetween(chart(), drawables), true);
  // The count of categories: the most values of any series on this axis; without any, the labels'.
  int count = 0;
  // Series with 3 and 5 values make 5 categories.
  for (DrawableSeries* series : drawables) count = std::max(count, series->getValueCount());
  if (count == 0) count = labelData.count();
  // Each run starts over from the given bounds, not from the shifted ones of an earlier run.
  scale(count, givenMin.isSet() ? std::optional(givenMin.value()) : std::nullopt,
        givenMax.isSet() ? std::optional(givenMax.value()) : std::nullopt);
}

void SeriesAxis::setup() {
  if (labelPosAutomatic) {
    using enum GraphType;
    const GraphType type = chart().type();
    const bool between =
        type == Bar || type == Column || type == Line || type == Area3D || type == Line3D || type == Stock;
    setLabelPosBetweenTicks(between, true);
  }
  int count = 0;
  for (const auto& series : chart().seriesList.dataSeries()) {
    if (series->type() != ContourColourSeries) ++count;
  }
  // The series axis always spans all series, whatever the messages gave.
  scale(count, std::nullopt, std::nullopt);
}

}  // namespace charttovect
