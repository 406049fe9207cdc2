#include "garvel/component/charttovect/series/DrawableSeries.h"

#include <algorithm>
#include <cmath>

#include "garvel/component/charttovect/Chart.h"
#include "garvel/component/charttovect/model/DataSeries.h"

namespace charttovect {

DrawableSeries::DrawableSeries(Chart& chart, ZVSeriesTypetag type, bool stacked)
    : chart_(chart), type_(type), stacked_(stacked) {}

void DrawableSeries::addSeries(DataSeries& series) {
  if (!onSeriesAdded(series)) return;
  members_.push_back(&series);
  if (plotAxis_ != nullptr) series.plotAxis = plotAxis_;
  if (catAxis_ != nullptr) series.catAxis = catAxis_;
  rangeKnown_ = false;
}

void DrawableSeries::setPlotAxis(Axis* axis) {
  plotAxis_ = axis;
  for (DataSeries* member : members_) member->plotAxis = axis;
}

void DrawableSeries::setCatAxis(Axis* axis) {
  catAxis_ = axis;
  for (DataSeries* member : members_) member->catAxis = axis;
}

void DrawableSeries::findRange() {
  bool first = true;
  min_ = max_ = 0;
  minPercent_ = maxPercent_ = 0;
  count_ = 0;
  for (DataSeries* member : members_) count_ = std::max(count_, member->data.count());
  rangeKnown_ = true;
  if (stacked_) {
    findStackedRange();
    return;
  }
  for (DataSeries* member : members_) {
    DataSet& data = member->data;
    if (data.minValueIndex() < 0) continue;
    if (first || data.minValue() < min_) min_ = data.minValue();
    if (first || data.maxValue() > max_) max_ = data.maxValue();
    first = false;
  }
  minPercent_ = min_;
  maxPercent_ = max_;
}

// Stacks reach from the largest negative sum to the largest positive one, and always include 0. As shares of the
// category's sum of magnitudes they run from the negative to the positive share; a category whose values are all 0
// has no share and is skipped.
void DrawableSeries::findStackedRange() {
  bool anyShare = false;
  for (int i = 0; i < count_; ++i) {
    double positive = 0;
    double negative = 0;
    for (DataSeries* member : members_) {
      if (i >= member->data.count()) continue;
      const DataPoint& point = member->data.at(i);
      if (!point.hasNumber() || point.isNullPoint()) continue;
      const double v = point.number.value();
      (v > 0 ? positive : negative) += v;
    }
    min_ = std::min(min_, negative);
    max_ = std::max(max_, positive);
    const double total = positive - negative;
    if (!(total > 0)) continue;
    const double low = negative / total;
    const double high = positive / total;
    minPercent_ = anyShare ? std::min(minPercent_, low) : low;
    maxPercent_ = anyShare ? std::max(maxPercent_, high) : high;
    anyShare = true;
  }
}

double DrawableSeries::minValue() {
  if (!rangeKnown_) findRange();
  return min_;
}

double DrawableSeries::maxValue() {
  if (!rangeKnown_) findRange();
  return max_;
}

int DrawableSeries::getValueCount() {
  if (!rangeKnown_) findRange();
  return count_;
}

// Unstacked series show their plain range in percent mode too.
double DrawableSeries::minValuePercent() {
  if (!rangeKnown_) findRange();
  return minPercent_;
}

double DrawableSeries::maxValuePercent() {
  if (!rangeKnown_) findRange();
  return maxPercent_;
}

void DrawableSeries::build3D(Plot&) { chart_.log.logWarning("This series type cannot be drawn in 3D"); }

int DrawableSeries::optimized3DSteps(int size) const {
  const unsigned int least = zvt::QualitySettings::MIN_SHAPE3D_STEPS;
  const unsigned int steps = std::max(static_cast<unsigned int>(std::max(chart_.quality->shape3DSteps, 0)), least);
  const unsigned int inch = chart_.chunkerInfo.vectorHDPI();
  const auto wanted = static_cast<unsigned int>(std::max(size, 0));
  if (inch <= wanted) return static_cast<int>(steps);
  return static_cast<int>(least + wanted * (steps - least) / inch);
}

}  // namespace charttovect
