// The data series, categories and drawable series of one chart. Setup resolves each series' type and axes from
// the chart's graph type and gathers the series into drawable series, one per drawing class and pair of axes, in
// the order they are drawn: areas first, then bars and columns, then everything else.
#pragma once

#include <memory>
#include <vector>

#include "garvel/component/charttovect/model/DataSeries.h"
#include "garvel/component/charttovect/series/DrawableSeries.h"

namespace charttovect {

class Chart;

class SeriesList {
public:
  explicit SeriesList(Chart& chart) : chart_(chart) {}

  DataSeries& createDataSeries(int index);
  Category& createCategory();
  void setup();

  DataSeries* dataSeriesByType(ZVSeriesTypetag type) const;
  /// The drawable type of a series: its series type, with stacking and the high-low flags applied.
  ZVSeriesTypetag drawableTypeOf(const DataSeries& series) const;

  const std::vector<std::unique_ptr<DataSeries>>& dataSeries() const { return series_; }
  const std::vector<std::unique_ptr<Category>>& categories() const { return categories_; }
  const std::vector<std::unique_ptr<DrawableSeries>>& drawableSeries() const { return drawables_; }
  /// The drawable series that draws the data series, or null when none does.
  DrawableSeries* drawing(const DataSeries& series) const;

private:
  void setLabelDefaults(DataSeries& series) const;
  DrawableSeries* findDrawableSeries(const DataSeries& series) const;
  DrawableSeries* createDrawableSeries(DataSeries& series);
  void resolveSeries(DataSeries& series, int i);
  void addDefaultContourColours();

  Chart& chart_;
  std::vector<std::unique_ptr<DataSeries>> series_;
  std::vector<std::unique_ptr<Category>> categories_;
  std::vector<std::unique_ptr<DrawableSeries>> drawables_;
};

}  // namespace charttovect
