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

  virtual double dataMinValue() = 0;
  virtual double dataMaxValue() = 0;
  virtual int numDataPoints() = 0;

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

protected:
  void createIntervalTicks(std::vector<AxisTick>& ticks) override;
};

class ValueAxis final : public NumericAxis {
public:
  explicit ValueAxis(Chart& chart) : NumericAxis(chart) {}
  ZVAxisClasstag axisClass() const override { return static_cast<ZVAxisClasstag>(AxisClass::Value); }
  void setup() override;
  double dataMinValue() override;
  double dataMaxValue() override;
  int numDataPoints() override;

private:
  void calcMinMax();
  double dataMin_ = 0, dataMax_ = 0;
  int dataCount_ = 0;
  bool found_ = false;
};

class XAxis final : public NumericAxis {
public:
  explicit XAxis(Chart& chart) : NumericAxis(chart) {}
  ZVAxisClasstag axisClass() const override { return static_cast<ZVAxisClasstag>(AxisClass::X); }
  void setup() override;
  double dataMinValue() override;
  double dataMaxValue() override;
  int numDataPoints() override;

private:
  void calcMinMax();
  double dataMin_ = 0, dataMax_ = 0;
  int dataCount_ = 0;
  bool found_ = false;
};

}  // namespace charttovect
