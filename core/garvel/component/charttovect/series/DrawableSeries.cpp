/*
 * Keeps the list of data series that are drawn together, hands them shared axes, and works out the
 * totals and value ranges that axes and stacked drawings need. Series enter through addSeries,
 * which asks the subclass hook onSeriesAdded first and then drops the cached count and ranges. The
 * range getters fill those caches on first use, and for stacked kinds they go through valueCount
 * and sumOver. The two pointSum forms keep tables of their own, built once from the members
 * present at the first call, so joining has to be finished before that.
 */
#include "garvel/component/charttovect/series/DrawableSeries.h"

#include <algorithm>
#include <cmath>

#include "garvel/component/charttovect/Chart.h"
#include "garvel/component/charttovect/model/DataSeries.h"
#include "garvel/interfaces/PageTransform.h"
#include "zvt/base/Exception.h"

namespace charttovect {

DrawableSeries::DrawableSeries(Chart& chart, ZVSeriesTypetag type, bool stacked)
    : chart_(chart), type_(type), stacked_(stacked) {}

namespace {

/// The two series types of categories: the host's category role, and the type the chart gives its own categories.
constexpr std::uint32_t CategoryTypes[] = {SeriesRole::Category, static_cast<std::uint32_t>(Category::Type)};

/// The number of point i of a member as it is stored: 0 for a point that never received one.
double storedValue(const DataSeries& member, int i) { return member.data.at(i).number.value(); }

bool hasPoint(const DataSeries& member, int i) { return i < member.data.count(); }

}  // namespace

// A series that onSeriesAdded turns down leaves here with its axes and the caches untouched,
// though the hook may have kept a pointer to it, as ContourSeries does with its colours. The
// category check comes before push_back, so a throw leaves the member list as it was.
void DrawableSeries::addSeries(DataSeries& series) {
  if (!onSeriesAdded(series)) return;
  const auto seriesType = static_cast<std::uint32_t>(series.type());
  for (const std::uint32_t category : CategoryTypes) {
    if (seriesType == category) throw zvt::Exception(Result::Unsupported, "Unexpected series type");
  }
  members_.push_back(&series);
  // An axis not yet set here leaves the series' own pointer alone; a later setPlotAxis or
  // setCatAxis overwrites it in every member, even with null.
  if (plotAxis_ != nullptr) series.plotAxis = plotAxis_;
  if (catAxis_ != nullptr) series.catAxis = catAxis_;
  valueCount_.clear();
  minValue_.clear();
  maxValue_.clear();
  minPercent_.clear();
  maxPercent_.clear();
}

void DrawableSeries::setPlotAxis(Axis* axis) {
  plotAxis_ = axis;
  for (DataSeries* member : members_) member->plotAxis = axis;
}

void DrawableSeries::setCatAxis(Axis* axis) {
  catAxis_ = axis;
  for (DataSeries* member : members_) member->catAxis = axis;
}

const DataSeries* DrawableSeries::seriesByType(ZVSeriesTypetag type, int n) const {
  for (const DataSeries* member : members_) {
    if (member->type() != type) continue;
    // The counter drops only on members of the right type, so n = 0 gives the first match.
    if (n-- == 0) return member;
  }
  return nullptr;
}

// Also refreshes the cache that valueCount reads, so a call here updates the count used by later
// range searches.
int DrawableSeries::getValueCount() {
  int count = 0;
  for (const DataSeries* member : members_) count = std::max(count, member->data.count());
  valueCount_.set(count);
  return count;
}

int DrawableSeries::valueCount() { return valueCount_.isSet() ? valueCount_.value() : getValueCount(); }

double DrawableSeries::shareShown(DataSeries& member, int i) { return member.data.percentageAt(i, true); }

double DrawableSeries::pointSum(int i) {
  // An empty table means not built yet. With no points at all it stays empty, and every index is
  // then refused below.
  if (pointSums_.empty()) {
    pointSums_.assign(static_cast<std::size_t>(valueCount()), 0.0);
    for (const DataSeries* member : members_) {
      // The second bound matters because valueCount may be a cached figure, smaller than a
      // member's present count.
      for (int j = 0; j < member->data.count() && j < static_cast<int>(pointSums_.size()); ++j) {
        pointSums_[static_cast<std::size_t>(j)] += storedValue(*member, j);
      }
    }
  }
  if (i < 0 || i >= static_cast<int>(pointSums_.size())) throwIndexError();
  return pointSums_[static_cast<std::size_t>(i)];
}

void DrawableSeries::pointSum(int i, double* positive, double* negative) {
  // One emptiness test serves both tables, since they are always sized together. Either output
  // pointer may be null when the caller wants one sign only.
  if (positiveSums_.empty()) {
    const auto count = static_cast<std::size_t>(valueCount());
    positiveSums_.assign(count, 0.0);
    negativeSums_.assign(count, 0.0);
    for (const DataSeries* member : members_) {
      for (int j = 0; j < member->data.count() && j < static_cast<int>(count); ++j) {
        const DataPoint& point = member->data.at(j);
        if (!point.hasNumber()) continue;
        const double v = point.number.value();
        (v > 0 ? positiveSums_ : negativeSums_)[static_cast<std::size_t>(j)] += v;
      }
    }
  }
  if (i < 0 || i >= static_cast<int>(positiveSums_.size())) throwIndexError();
  if (positive != nullptr) *positive = positiveSums_[static_cast<std::size_t>(i)];
  if (negative != nullptr) *negative = negativeSums_[static_cast<std::size_t>(i)];
}

// A member too short to have point i adds nothing, and from at or past to gives 0 for both sums.
// Only the upper end of i is checked, so callers must pass an index of 0 or more.
void DrawableSeries::sumOver(std::size_t from, std::size_t to, int i, double* positive, double* negative) const {
  double p = 0;
  double n = 0;
  for (std::size_t k = from; k < to && k < members_.size(); ++k) {
    if (!hasPoint(*members_[k], i)) continue;
    const double v = storedValue(*members_[k], i);
    (v < 0 ? n : p) += v;
  }
  if (positive != nullptr) *positive = p;
  if (negative != nullptr) *negative = n;
}

// With 3, -2 and 5 at index i, s = 2 gives 3 and -2. For s = 0 or below the range is empty and
// both sums are 0.
void DrawableSeries::seriesSumBefore(int s, int i, double* positive, double* negative) const {
  sumOver(0, static_cast<std::size_t>(std::max(s, 0)), i, positive, negative);
}

// With the same 3, -2 and 5, s = 0 gives 5 and -2; s = -1 covers all members, and the last member
// gets 0 and 0.
void DrawableSeries::seriesSumAfter(int s, int i, double* positive, double* negative) const {
  sumOver(static_cast<std::size_t>(std::max(s + 1, 0)), members_.size(), i, positive, negative);
}

// Unstacked: the members' own extremes; members without a number leave no trace, and without any the range is
// unset (read as 0) and sought again next time. Stacked: the largest sums of each sign at one point index, a
// point without a number counting as 0, so that the range always holds 0.
void DrawableSeries::findMinMax() {
  if (!stacked_) {
    for (DataSeries* member : members_) {
      DataSet& data = member->data;
      if (data.minValueIndex() < 0) continue;
      if (!minValue_.isSet() || data.minValue() < minValue_.value()) minValue_.set(data.minValue());
      if (!maxValue_.isSet() || data.maxValue() > maxValue_.value()) maxValue_.set(data.maxValue());
    }
    return;
  }
  // Sums of 8 and -2 at one index and 1 and -4 at the next give the range -4 to 8: the two ends
  // may come from different indexes.
  double low = 0;
  double high = 0;
  const int count = valueCount();
  for (int i = 0; i < count; ++i) {
    double positive = 0;
    double negative = 0;
    sumOver(0, members_.size(), i, &positive, &negative);
    low = std::min(low, negative);
    high = std::max(high, positive);
  }
  minValue_.set(low);
  maxValue_.set(high);
}

// As shares of the sum of magnitudes at each point index, from the negative share to the positive one. An index
// whose values are all 0 has no share and is left out. Unstacked members show their plain range.
void DrawableSeries::findMinMaxPercent() {
  if (!stacked_) {
    minPercent_.set(minValue());
    maxPercent_.set(maxValue());
    return;
  }
  const int count = valueCount();
  for (int i = 0; i < count; ++i) {
    double positive = 0;
    double negative = 0;
    sumOver(0, members_.size(), i, &positive, &negative);
    // The negative sum is 0 or less, so subtracting it adds its magnitude: 6 and -2 make 8, with
    // shares from -0.25 to 0.75.
    const double total = positive - negative;
    if (!(total > 0)) continue;
    const double low = negative / total;
    const double high = positive / total;
    if (!minPercent_.isSet() || low < minPercent_.value()) minPercent_.set(low);
    if (!maxPercent_.isSet() || high > maxPercent_.value()) maxPercent_.set(high);
  }
  // The percent getters read the value without a second check, so both ends must be set by the
  // time this returns.
  if (!minPercent_.isSet()) minPercent_.set(0);
  if (!maxPercent_.isSet()) maxPercent_.set(0);
}

double DrawableSeries::minValue() {
  if (!minValue_.isSet()) findMinMax();
  // Still unset after the search when unstacked members hold no number, hence the second test.
  return minValue_.isSet() ? minValue_.value() : 0.0;
}

double DrawableSeries::maxValue() {
  if (!maxValue_.isSet()) findMinMax();
  return maxValue_.isSet() ? maxValue_.value() : 0.0;
}

double DrawableSeries::minValuePercent() {
  if (!minPercent_.isSet()) findMinMaxPercent();
  return minPercent_.value();
}

double DrawableSeries::maxValuePercent() {
  if (!maxPercent_.isSet()) findMinMaxPercent();
  return maxPercent_.value();
}

// Not pure, so a kind without a 3D form need not override it; the scene is left unchanged.
void DrawableSeries::build3D(Plot&) { chart_.log.logWarning("This series may not be rendered directly"); }

// Grows linearly with size between the two counts: with a least of 8, a full count of 40 and 96
// pixels to the inch, 48 pixels give 8 + 48 * 32 / 96 = 24.
int DrawableSeries::optimized3DSteps(int size) const {
  const unsigned int least = zvt::QualitySettings::MIN_SHAPE3D_STEPS;
  // Raising steps to at least the minimum keeps the unsigned difference steps - least below from
  // wrapping.
  const unsigned int steps = std::max(static_cast<unsigned int>(std::max(chart_.quality->shape3DSteps, 0)), least);
  const unsigned int inch = zvt::ownHDPI(chart_.chunkerInfo);
  const auto wanted = static_cast<unsigned int>(std::max(size, 0));
  // Also catches a resolution of 0, so the division below never has a zero divisor.
  if (inch <= wanted) return static_cast<int>(steps);
  return static_cast<int>(least + wanted * (steps - least) / inch);
}

}  // namespace charttovect
