#include "garvel/component/charttovect/series/DrawableSeries.h"

#include <algorithm>
#include <cmath>

#include "garvel/component/charttovect/Chart.h"
#include "garvel/component/charttovect/model/DataSeries.h"

namespace charttovect {

DrawableSeries::DrawableSeries(Chart& chart, ZVSeriesTypetag type, bool stacked)
    : chart_(chart), type_(type), stacked_(stacked) {}

void DrawableSeries::addSeries(DataSeries& series) {
  onSeriesAdded(series);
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
  count_ = 0;
  for (DataSeries* member : members_) {
    DataSet& data = member->data;
    count_ = std::max(count_, data.count());
    if (data.minValueIndex() < 0) continue;
    if (first || data.minValue() < min_) min_ = data.minValue();
    if (first || data.maxValue() > max_) max_ = data.maxValue();
    first = false;
  }
  rangeKnown_ = true;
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
double DrawableSeries::minValuePercent() { return minValue(); }
double DrawableSeries::maxValuePercent() { return maxValue(); }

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
