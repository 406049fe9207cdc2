// The axes over plain numbers: the value axis, against which series values are plotted, and the X axis, the
// numeric category axis of scatter and bubble charts. Both hand their data range and headroom settings to
// scaleNumeric (Scaling.h); they differ in where the range comes from and in the headrooms their series ask for.
#pragma once

#include "garvel/component/charttovect/axis/Axis.h"
#include "garvel/component/charttovect/axis/Scaling.h"

namespace charttovect {

class NumericAxis : public Axis {
public:
  explicit NumericAxis(Chart& chart) : Axis(chart) {}

  void setup() override;
  double scaleValue(double value) const override;
  bool percentMode() const override { return percent; }
  bool logMode() const override { return log; }
  double logBase() const override { return base; }

  /// The smallest and largest data value that the subclass finds for the axis, and the most points of one series
  /// or category on it. Found on first use and kept; while there is nothing to look at, every call looks again.
  double dataMinValue() { return dataRange().min; }
  double dataMaxValue() { return dataRange().max; }
  int numDataPoints() { return dataRange().count; }

  bool percent = false;
  bool log = false;
  double base = 0;
  bool crossZero = false;
  bool tinyRange = false;
  double outerHeadroom = 0.4;
  double innerHeadroom = 0.4;
  double zeroSnapRatio = 0;
  bool zeroBased = false;
  double logMin = 0, logMax = 0;
  /// The bounds lie further apart than a double holds: no value has a place on the axis.
  bool spanBeyondDoubles = false;

protected:
  struct DataRange {
    double min = 0, max = 0;
    int count = 0;
    bool found = false;
    /// Widens the range by one series' or category's; the first one sets the start values.
    void include(double low, double high, int points);
  };
  /// Widens `range` by every series or category whose data the axis shows.
  virtual void calcMinMax(DataRange& range) = 0;
  void createIntervalTicks(std::vector<AxisTick>& ticks) override;

private:
  const DataRange& dataRange();
  DataRange dataRange_;
};

class ValueAxis final : public NumericAxis {
public:
  explicit ValueAxis(Chart& chart) : NumericAxis(chart) {}
  ZVAxisClasstag axisClass() const override { return static_cast<ZVAxisClasstag>(AxisClass::Value); }
  void setup() override;

protected:
  void calcMinMax(DataRange& range) override;
};

class XAxis final : public NumericAxis {
public:
  explicit XAxis(Chart& chart) : NumericAxis(chart) {}
  ZVAxisClasstag axisClass() const override { return static_cast<ZVAxisClasstag>(AxisClass::X); }
  void setup() override;

protected:
  void calcMinMax(DataRange& range) override;
};

}  // namespace charttovect
