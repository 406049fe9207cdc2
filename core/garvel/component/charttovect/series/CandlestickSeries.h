// Stock charts: per category a high-low line through the role values that exist, an open-close body filled white
// when the price rises and black otherwise, and a tick where only one of the opening and closing values exists.
// The data series take their roles by series type: the first of each of the two extremes (260, 261), the closing
// (262) and the opening (263) values; every series is also a member.
#pragma once

#include "abi/Gdi.h"
#include "garvel/component/charttovect/series/DrawableSeries.h"

namespace charttovect {

class CandlestickSeries final : public DrawableSeries {
public:
  CandlestickSeries(Chart& chart, ZVSeriesTypetag type) : DrawableSeries(chart, type, false) {}
  void render(Plot& plot, int x, int y, zvt::ZVVect& vect, zvt::ZVText& text) override;
  bool onSeriesAdded(const DataSeries& series) override;

private:
  DataSeries* firstExtreme_ = nullptr;
  DataSeries* secondExtreme_ = nullptr;
  DataSeries* closing_ = nullptr;
  DataSeries* opening_ = nullptr;
};

}  // namespace charttovect
