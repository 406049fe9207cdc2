/*
 * Chooses the scale of an axis over plain numbers, then places values and logarithmic ticks on it.
 * A subclass's setup derives headrooms, zero snapping and similar settings from the attached
 * series and must do so before it calls the shared setup, which passes them to scaleNumeric
 * together with the data range and the given values. The result is written back into the axis's
 * own fields. Scaling a value or making ticks reads those fields, so both need a finished setup.
 */
#include "garvel/component/charttovect/axis/NumericAxis.h"

#include <algorithm>
#include <cmath>

#include "garvel/component/charttovect/Chart.h"
#include "garvel/component/charttovect/model/DataSeries.h"
#include "garvel/component/charttovect/series/Bars3D.h"
#include "garvel/component/charttovect/series/DrawableSeries.h"
#include "garvel/component/charttovect/series/StackedBarSeries.h"
#include "zvt/base/Exception.h"
#include "zvt/geometry/Math.h"

namespace charttovect {

namespace {

constexpr double BarInnerHeadroom = 2.5;
// With a given major interval of 10, a data maximum of 98 lies 0.2 intervals below 100, less than
// this headroom, so the automatic bound moves on to 110; a maximum of 97 keeps 100.
constexpr double BarOuterHeadroom = 0.25;
// With a major interval of 10, a data minimum of 42 rounds to 40 and the inner headroom lowers it
// to 10; that is 1 interval from zero, within this ratio, so the axis starts at 0. A minimum of 62
// ends at 30, 3 intervals away, and stays there.
constexpr double BarZeroSnap = 2.0;
constexpr double ScatterHeadroom = 0.25;
constexpr double BubbleHeadroom = 1.0;
constexpr double BubbleZeroSnap = 3.0;
constexpr unsigned int HundredPercentClassBit = 4;

// An automatic field still holds the number chosen by the previous run; dropping it here keeps
// that number from being taken as given.
std::optional<double> given(double value, bool automatic) {
  return automatic ? std::nullopt : std::optional<double>(value);
}

bool isAnyOf(DrawableType type, std::initializer_list<DrawableType> types) {
  return std::find(types.begin(), types.end(), type) != types.end();
}

bool drawsHundredPercentStacks(const DrawableSeries* series) {
  const auto* stacks = dynamic_cast<const StackedBarSeries*>(series);
  return stacks != nullptr && stacks->hundredPercent();
}

}  // namespace

void NumericAxis::setup() {
  NumericScaleInput in;
  in.dataMin = dataMinValue();
  in.dataMax = dataMaxValue();
  in.min = given(minValue, autoMin);
  in.max = given(maxValue, autoMax);
  in.major = given(majorInterval, autoMajor);
  in.minor = given(minorInterval, autoMinor);
  in.logMode = log;
  in.percentMode = percent;
  in.logBase = base;
  in.outerHeadroom = outerHeadroom;
  in.innerHeadroom = innerHeadroom;
  in.zeroSnapRatio = zeroSnapRatio;
  in.zeroBased = zeroBased;
  in.crossZero = crossZero;
  in.tinyRange = tinyRange;
  if (percent) {
    for (DrawableSeries* series : drawables) {
      const DataSeries* first = series->members().empty() ? nullptr : series->members().front();
      // Only the first member decides. A series without members, or whose first member has no
      // class set, counts as a 100% one and hands over fractions instead of plain values.
      const bool hundred =
          first == nullptr || !first->seriesClass.isSet() || (first->seriesClass.value() & HundredPercentClassBit) != 0;
      in.percentRanges.emplace_back(hundred ? series->minValuePercent() : series->minValue(),
                                    hundred ? series->maxValuePercent() : series->maxValue());
    }
  }
  NumericScale scale = scaleNumeric(in);
  // A given interval so fine that the ticks would stop at their limit far short of the axis's end labels only a
  // sliver of the axis, and every label pass would lay out thousands of labels: it counts as automatic.
  if (!log) {
    const double span = scale.max - scale.min;
    const auto tooFine = [span](double step) { return span / step > static_cast<double>(MaxTicks); };
    const bool major = in.major.has_value() && tooFine(scale.major);
    const bool minor = in.minor.has_value() && tooFine(scale.minor);
    if (major) in.major.reset();
    if (minor) in.minor.reset();
    if (major || minor) {
      // Only the interval that was too fine has been cleared, so given bounds and a usable other
      // interval still hold in this second run.
      scale = scaleNumeric(in);
      scale.warnings.emplace_back(TooManyTicksWarning);
      // The second run saw this interval as automatic and does not report it refused. Without
      // carrying the refusal over, the flag below would stay off and the next setup would take the
      // chosen interval as given.
      scale.majorRefused = scale.majorRefused || major;
      scale.minorRefused = scale.minorRefused || minor;
    }
  }
  for (const std::string& warning : scale.warnings) logWarning(warning);
  // Refused values stay automatic from now on; chosen ones stay automatic too, so that the next run chooses anew.
  minValue = scale.min;
  maxValue = scale.max;
  majorInterval = scale.major;
  minorInterval = scale.minor;
  if (scale.boundsRefused) autoMin = autoMax = true;
  if (scale.majorRefused) autoMajor = true;
  if (scale.minorRefused) autoMinor = true;
  // Goes back in as input on the next setup, so once set it stays set.
  tinyRange = scale.tinyRange;
  spanBeyondDoubles = scale.spanBeyondDoubles;
  logMin = scale.logMin;
  logMax = scale.logMax;
  valueRange = scale.range;
  firstTickValue = scale.firstTick;
  lastTickValue = scale.lastTick;
  Axis::setup();
}

// The fraction of the axis's length at which a value lies, not clamped to 0..1. On a base 10 axis
// with logarithms from 0 to 3, the value 100 gives 2/3.
double NumericAxis::scaleValue(double value) const {
  if (log) return (zvt::Math::log(value, base) - logMin) / (logMax - logMin);
  return (value - effectiveMin()) / valueRange;
}

void NumericAxis::createIntervalTicks(std::vector<AxisTick>& ticks) {
  if (!log) {
    Axis::createIntervalTicks(ticks);
    return;
  }
  // The slack of a tenth of an interval keeps a last tick that multiplication carried slightly
  // past the end: for an end of 1000 and an interval of 10, ticks run up to 1001.
  const double end = effectiveMax() + majorInterval / 10;
  for (double value = firstTickValue; value < end; value *= base) {
    if (value == 0) throw zvt::Exception(Result::BadArgument, "Invalid value in NumericAxis::createIntervalTicks");
    ticks.push_back({value, true});
    if (!(value * base > value)) break;  // a base of 1 or below never reaches the end
  }
}

void NumericAxis::DataRange::include(double low, double high, int points) {
  // The first range replaces the initial zeros, so data from 5 to 9 do not get a minimum of 0.
  if (!found || low < min) min = low;
  if (!found || high > max) max = high;
  if (!found || points > count) count = points;
  found = true;
}

const NumericAxis::DataRange& NumericAxis::dataRange() {
  // Nothing resets a range once found, so series attached later do not widen it.
  if (!dataRange_.found) calcMinMax(dataRange_);
  return dataRange_;
}

// The attached drawable series, whose ranges already are their stack sums when they are stacked.
void ValueAxis::calcMinMax(DataRange& range) {
  for (DrawableSeries* series : drawables) {
    range.include(series->minValue(), series->maxValue(), series->getValueCount());
  }
}

void ValueAxis::setup() {
  // 100% stacks stand as fractions of their totals, so their axis counts in percent whether or not the document
  // asks for it; a logarithmic axis stays as it is.
  if (!log && std::any_of(drawables.begin(), drawables.end(), drawsHundredPercentStacks)) percent = true;
  const unsigned int form = static_cast<unsigned int>(chart().graphForm);
  // Series are taken in list order: headrooms are overwritten, so the last series that sets them
  // wins, while bars and lines can only raise the zero snap.
  for (DrawableSeries* series : drawables) {
    using enum DrawableType;
    const DrawableType type = series->drawableType();
    if (isAnyOf(type, {Bar, Column, StackedBar, StackedColumn})) {
      const bool pointed =
          form == static_cast<unsigned int>(BarForm::Cone) || form == static_cast<unsigned int>(BarForm::Pyramid);
      outerHeadroom = pointed ? 0 : BarOuterHeadroom;
      innerHeadroom = BarInnerHeadroom;
      zeroSnapRatio = std::max(zeroSnapRatio, BarZeroSnap);
    } else if (isAnyOf(type, {Line, Line3D, StackedLine, Area, StackedArea})) {
      if (type != Area && type != StackedArea) zeroSnapRatio = std::max(zeroSnapRatio, BarZeroSnap);
      if (form == GraphForm::Area) {
        outerHeadroom = 0;
        innerHeadroom = BarInnerHeadroom;
      }
    } else if (isAnyOf(type, {Radar, StackedRadar})) {
      outerHeadroom = 0;
      innerHeadroom = BarInnerHeadroom;
    } else if (isAnyOf(type, {Contour, Candlestick})) {
      // One given bound is enough to leave the axis free of the zero base.
      if (autoMin && autoMax) zeroBased = true;
    } else if (isAnyOf(type, {Scatter, SmoothScatter})) {
      outerHeadroom = innerHeadroom = ScatterHeadroom;
      if (!crossValue.isSet()) crossValue.set(0);
    } else if (type == Bubble) {
      // Lets headroom carry a bound past zero: with an interval of 10, a data minimum of 2 gives
      // -10 instead of 0.
      crossZero = true;
      outerHeadroom = innerHeadroom = BubbleHeadroom;
      zeroSnapRatio = BubbleZeroSnap;
      if (!crossValue.isSet()) crossValue.set(0);
    }
  }
  NumericAxis::setup();
}

// Every category of the chart, whether or not it belongs to this axis.
void XAxis::calcMinMax(DataRange& range) {
  for (const auto& category : chart().seriesList.categories()) {
    range.include(category->data.minValue(), category->data.maxValue(), category->data.count());
  }
}

void XAxis::setup() {
  for (DrawableSeries* series : drawables) {
    using enum DrawableType;
    const DrawableType type = series->drawableType();
    if (type == Bubble) {
      // Headrooms are only raised here, so a larger one already set survives; scatter series leave
      // them as they are.
      outerHeadroom = std::max(outerHeadroom, BubbleHeadroom);
      innerHeadroom = std::max(innerHeadroom, BubbleHeadroom);
      crossZero = true;
    }
    if (type == Bubble || type == Scatter || type == SmoothScatter) {
      if (!positionGiven()) setAxisPosition(static_cast<ZVAxisPositiontag>(AxisPosition::Relative));
      if (!crossValue.isSet()) crossValue.set(0);
    }
  }
  NumericAxis::setup();
}

}  // namespace charttovect
