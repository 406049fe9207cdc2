#include "garvel/component/charttovect/axis/DateAxis.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "garvel/component/charttovect/Chart.h"
#include "garvel/component/charttovect/axis/Scaling.h"
#include "garvel/component/charttovect/axis/UnitAxis.h"
#include "zvt/base/Saturate.h"

namespace charttovect {

namespace {

constexpr int DaysPerMonthAtMost = 30;
constexpr int DaysPerHalfYear = 180;
constexpr unsigned int MiddleOfMonth = 16;
constexpr unsigned int MiddleOfYearMonth = 7;
/// A month of the Gregorian calendar on average, for the part of a month that a date axis ends in.
constexpr double AverageDaysPerMonth = 30.436875;
constexpr double MonthsPerYear = 12;

/// A document's dates can be any number, NaN too. As a day number each becomes a whole day within 2^62 of the
/// date base, so that the calendar's sums and a span's rounding stay inside 64 bits.
constexpr std::int64_t FarthestDay = std::int64_t{1} << 62;

/// The fewest days that one unit can hold, which bounds from above how many steps of it fit in a span of days.
double shortestDays(TimeUnit unit) {
  switch (unit) {
    case TimeUnit::Months: return 28;
    case TimeUnit::Years: return 365;
    default: return 1;
  }
}

std::int64_t wholeDay(double value) {
  return std::clamp(zvt::saturate<std::int64_t>(value), -FarthestDay, FarthestDay);
}

bool isDateAxis(const Axis* axis) {
  return axis != nullptr && static_cast<AxisClass>(axis->axisClass()) == AxisClass::Date;
}

TimeUnit coarser(TimeUnit a, TimeUnit b) {
  return static_cast<std::uint32_t>(a) < static_cast<std::uint32_t>(b) ? b : a;
}

bool allNumbers(const DataSet& data) {
  for (int i = 0; i < data.count(); ++i) {
    if (!data.at(i).hasNumber()) return false;
  }
  return data.count() > 0;
}

/// The stable order that sorts a category's points by their numbers.
std::vector<int> dateOrder(const DataSet& data) {
  std::vector<int> order(static_cast<std::size_t>(data.count()));
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return data.at(a).number.value() < data.at(b).number.value(); });
  return order;
}

}  // namespace

CalendarDate DateAxis::dateOf(double value) const {
  return j2g(wholeDay(value) + chart().chunkerInfo.dateBase(), chart().chunkerInfo.dateBaseFlags());
}

double DateAxis::valueOf(const CalendarDate& date) const {
  return static_cast<double>(g2j(date, chart().chunkerInfo.dateBaseFlags()) - chart().chunkerInfo.dateBase());
}

void DateAxis::calcMinMax() {
  const auto& categories = chart().seriesList.categories();
  if (categories.empty()) return;
  for (const auto& category : categories) {
    if (!isDateAxis(category->plotAxis) || category->data.count() == 0) continue;
    dataCount_ = std::max(dataCount_, category->data.count());
    const double low = category->data.minValue();
    const double high = category->data.maxValue();
    if (dataMin_ == 0 || (dataMin_ > 0 && low < dataMin_)) dataMin_ = low;
    if (high > dataMax_) dataMax_ = high;
  }
  found_ = true;
}

double DateAxis::dataMinValue() {
  if (!found_) calcMinMax();
  return dataMin_;
}

double DateAxis::dataMaxValue() {
  if (!found_) calcMinMax();
  return dataMax_;
}

int DateAxis::numDataPoints() {
  if (!found_) calcMinMax();
  return dataCount_;
}

// Each series is reordered once: by its own category when all that category's points are dates, otherwise by the
// first category that is all dates. Sorting one permutation keeps values and dates together.
void DateAxis::sortCategories() {
  SeriesList& list = chart().seriesList;
  const Category* fallback = nullptr;
  for (const auto& category : list.categories()) {
    if (isDateAxis(category->plotAxis) && allNumbers(category->data)) {
      fallback = category.get();
      break;
    }
  }
  if (fallback == nullptr) return;
  std::vector<std::pair<const Category*, std::vector<int>>> orders;
  const auto orderOf = [&](const Category* category) -> const std::vector<int>& {
    for (const auto& [known, order] : orders) {
      if (known == category) return order;
    }
    orders.emplace_back(category, dateOrder(category->data));
    return orders.back().second;
  };
  for (const auto& series : list.dataSeries()) {
    if (!isDateAxis(series->catAxis)) continue;
    const Category* own = series->category;
    const Category* by = own != nullptr && allNumbers(own->data) ? own : fallback;
    series->data.permute(orderOf(by));
  }
  for (const auto& category : list.categories()) {
    if (isDateAxis(category->plotAxis) && allNumbers(category->data)) category->data.permute(orderOf(category.get()));
  }
}

void DateAxis::setup() {
  sortCategories();
  if (labelPosAutomatic) setLabelPosBetweenTicks(categoryLabelsBetween(chart(), drawables), true);
  if (autoMin) minValue = dataMinValue();
  if (!autoMax && !rememberedMax_.isSet()) rememberedMax_.set(maxValue);
  maxValue = autoMax ? dataMaxValue() : rememberedMax_.value();

  if (baseUnit() == TimeUnit::Automatic || majorTimeUnit == ZVTimeUnitTypetag{} ||
      minorTimeUnit == ZVTimeUnitTypetag{}) {
    int n = numDataPoints() - 1;
    if (n == 0) n = labelData.count() - 1;
    TimeUnit unit = TimeUnit::Days;
    if (n > 0) {
      const std::int64_t spacing = (wholeDay(maxValue - minValue) + n / 2) / n;
      unit = spacing < DaysPerMonthAtMost ? TimeUnit::Days
                                          : (spacing < DaysPerHalfYear ? TimeUnit::Months : TimeUnit::Years);
    }
    const auto fill = [&](ZVTimeUnitTypetag& field) {
      if (field == ZVTimeUnitTypetag{}) field = static_cast<ZVTimeUnitTypetag>(unit);
    };
    fill(baseTimeUnit);
    fill(majorTimeUnit);
    fill(minorTimeUnit);
  }
  majorTimeUnit = static_cast<ZVTimeUnitTypetag>(coarser(static_cast<TimeUnit>(majorTimeUnit), baseUnit()));
  minorTimeUnit = static_cast<ZVTimeUnitTypetag>(coarser(static_cast<TimeUnit>(minorTimeUnit), baseUnit()));
  if (autoMajor && !(majorInterval > 0)) majorInterval = 1.0;
  if (autoMinor && !(minorInterval > 0)) minorInterval = 1.0;

  if (baseUnit() == TimeUnit::Days) {
    firstTickValue = minValue;
    lastTickValue = maxValue;
    if (labelsBetweenTicks) {
      maxValue += 1.0;
      lastTickValue = maxValue;
    } else {
      maxValue += 0.5;
    }
  } else {
    const bool months = baseUnit() == TimeUnit::Months;
    const auto start = [&](double value) {
      CalendarDate date = dateOf(value);
      date.day = 1;
      if (!months) date.month = 1;
      return date;
    };
    minValue = valueOf(start(minValue));
    firstTickValue = minValue;
    const CalendarDate last = start(maxValue);
    lastTickValue = valueOf(last);
    CalendarDate end = last;
    if (labelsBetweenTicks) {
      end = advance(last, baseUnit(), 1);
    } else if (months) {
      end.day = MiddleOfMonth;
    } else {
      end.month = MiddleOfYearMonth;
    }
    maxValue = valueOf(end);
    if (labelsBetweenTicks) lastTickValue = maxValue;
  }
  valueRange = maxValue - minValue;
  fitIntervalsToTickLimit();
  Axis::setup();
}

// A step so short that the ticks would stop at their limit far short of the axis's end would label only a sliver
// of it, and every label pass would lay out thousands of labels: the step grows until the ticks reach the end. A
// given step that is too short is refused as a numeric axis refuses it.
void DateAxis::fitIntervalsToTickLimit() {
  const double span = lastTickValue - firstTickValue;
  bool refused = false;
  const auto fit = [&](double& interval, ZVTimeUnitTypetag unit, bool automatic) {
    const double steps = span / shortestDays(static_cast<TimeUnit>(unit));
    if (!(steps / interval > static_cast<double>(MaxTicks))) return;
    interval = std::ceil(steps / static_cast<double>(MaxTicks));
    refused = refused || !automatic;
  };
  fit(majorInterval, majorTimeUnit, autoMajor);
  if (static_cast<TickType>(minorStyle.tickType) != TickType::None) fit(minorInterval, minorTimeUnit, autoMinor);
  if (refused) logWarning(TooManyTicksWarning);
}

double DateAxis::middleOf(double value) const {
  if (baseUnit() == TimeUnit::Days || baseUnit() == TimeUnit::Automatic) return value + 0.5;
  CalendarDate date = dateOf(value);
  if (baseUnit() == TimeUnit::Months) {
    date.day = MiddleOfMonth;
  } else {
    date.day = 1;
    date.month = MiddleOfYearMonth;
  }
  return valueOf(date);
}

double DateAxis::plotted(double value) const {
  if (labelsBetweenTicks) return middleOf(value);
  if (baseUnit() == TimeUnit::Days || baseUnit() == TimeUnit::Automatic) return value;
  CalendarDate date = dateOf(value);
  date.day = 1;
  if (baseUnit() == TimeUnit::Years) date.month = 1;
  return valueOf(date);
}

double DateAxis::scaleValue(double value) const { return (plotted(value) - minValue) / valueRange; }

int DateAxis::tickOffset(double value) const {
  return offsetOf(static_cast<double>(length()), (value - minValue) / valueRange);
}

int DateAxis::majorIntervalWidth() const {
  double next = minValue + 1;
  if (baseUnit() == TimeUnit::Months || baseUnit() == TimeUnit::Years) {
    next = valueOf(advance(dateOf(minValue), baseUnit(), 1));
  }
  return placeOffset(offsetOf(static_cast<double>(length()), (next - minValue) / valueRange)) -
         placeOffset(offsetOf(static_cast<double>(length()), 0.0));
}

double DateAxis::unitCount() const {
  if (baseUnit() != TimeUnit::Months && baseUnit() != TimeUnit::Years) return valueRange;
  const CalendarDate from = dateOf(minValue), to = dateOf(maxValue);
  const double months = MonthsPerYear * (static_cast<double>(to.year) - from.year) +
                        (static_cast<double>(to.month) - from.month) +
                        (static_cast<double>(to.day) - from.day) / AverageDaysPerMonth;
  return baseUnit() == TimeUnit::Months ? months : months / MonthsPerYear;
}

// Steps from tick to tick in whole calendar units, each position a 64-bit day number.
void DateAxis::createIntervalTicks(std::vector<AxisTick>& ticks) {
  const std::int64_t base = chart().chunkerInfo.dateBase();
  const unsigned int flags = chart().chunkerInfo.dateBaseFlags();
  const std::int64_t start = wholeDay(firstTickValue) + base;
  const std::int64_t end = wholeDay(lastTickValue) + base;
  struct Step {
    TimeUnit unit;
    std::int64_t interval;
    CalendarDate date;
    std::int64_t next;
    void advanceFrom(unsigned int dateFlags) {
      if (interval <= 0) {
        next = std::numeric_limits<std::int64_t>::max();  // a step of no whole unit makes one tick only
        return;
      }
      if (unit == TimeUnit::Days || unit == TimeUnit::Automatic) {
        next = next > std::numeric_limits<std::int64_t>::max() - interval ? std::numeric_limits<std::int64_t>::max()
                                                                          : next + interval;
        return;
      }
      const std::int64_t before = next;
      date = advance(date, unit, interval);
      next = g2j(date, dateFlags);
      // At the calendar's end a step no longer moves on: that tick is the last.
      if (next <= before) next = std::numeric_limits<std::int64_t>::max();
    }
  };
  Step major{static_cast<TimeUnit>(majorTimeUnit), static_cast<std::int64_t>(majorInterval), j2g(start, flags), start};
  Step minor{static_cast<TimeUnit>(minorTimeUnit), static_cast<std::int64_t>(minorInterval), j2g(start, flags), start};
  const bool minorMarks = static_cast<TickType>(minorStyle.tickType) != TickType::None;
  for (std::int64_t day = start; day <= end;) {
    if (day == major.next) ticks.push_back({static_cast<double>(day - base), true});
    if (minorMarks && day == minor.next) ticks.push_back({static_cast<double>(day - base), false});
    while (minorMarks && minor.next <= day) minor.advanceFrom(flags);
    while (major.next <= day) major.advanceFrom(flags);
    if (ticks.size() > MaxTicks) {
      logWarning("DateAxis.createIntervalTicks(): Exceeded maximum number of date axis tick marks");
      return;
    }
    day = std::min(major.next, minorMarks ? minor.next : major.next);
  }
}

void DateAxis::createTickLabels(std::vector<TickLabel>& labels) {
  if (labelFormat < 0) return;  // the general format shows no dates
  const int every = std::max(ticksPerLabel(), 1);
  int count = 0;
  for (const AxisTick& tick : ticks()) {
    if (!tick.major || count++ % every != 0) continue;
    if (!labelsBetweenTicks) {
      labels.push_back({tick.value, formatLabel(tick.value)});
      continue;
    }
    const double middle = middleOf(tick.value);
    if (middle <= lastTickValue) labels.push_back({middle, formatLabel(tick.value)});
  }
}

}  // namespace charttovect
