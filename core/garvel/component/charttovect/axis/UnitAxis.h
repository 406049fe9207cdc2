// The axes whose positions are indexes: position i stands for the i-th category (category axis) or data series
// (series axis), one unit apart. With labels between the ticks each index sits in the middle of a slot one unit
// wide, which is what bars and columns want.
#pragma once

#include <optional>

#include "garvel/component/charttovect/axis/Axis.h"

namespace charttovect {

/// Whether the labels of a category or date axis stand between its ticks, when the messages leave it open: when a
/// series on the axis wants its categories in slots (bars, columns, candlesticks), or else when the chart's graph type
/// does.
bool categoryLabelsBetween(const Chart& chart, const std::vector<DrawableSeries*>& drawables);

class UnitAxis : public Axis {
public:
  explicit UnitAxis(Chart& chart) : Axis(chart) {}
  bool unitMode() const override { return true; }
  double scaleValue(double value) const override;

protected:
  /// Scales `count` indexes and then makes the ticks and labels.
  void scale(int count, std::optional<double> min, std::optional<double> max);
  void createTickLabels(std::vector<TickLabel>& labels) override;
};

class CategoryAxis : public UnitAxis {
public:
  CategoryAxis(Chart& chart, ZVAxisClasstag axisClass) : UnitAxis(chart), class_(axisClass) {}
  ZVAxisClasstag axisClass() const override { return class_; }
  void setup() override;

private:
  ZVAxisClasstag class_;
};

class SeriesAxis final : public UnitAxis {
public:
  explicit SeriesAxis(Chart& chart) : UnitAxis(chart) {}
  ZVAxisClasstag axisClass() const override { return static_cast<ZVAxisClasstag>(AxisClass::Series); }
  void setup() override;
};

}  // namespace charttovect
