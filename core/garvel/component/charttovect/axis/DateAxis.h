// The category axis of charts whose categories are dates. Its values are day numbers counted from the section's
// date base. It sorts the categories by date, chooses days, months or years as its unit when the messages leave it
// open, aligns its ends to whole units, and makes ticks one calendar step apart. Values sit at the start of their
// day, month or year, or in its middle when the labels stand between the ticks; ticks stand at their exact day.
#pragma once

#include "garvel/component/charttovect/axis/Axis.h"
#include "garvel/component/charttovect/axis/Calendar.h"

namespace charttovect {

class DateAxis final : public Axis {
public:
  explicit DateAxis(Chart& chart) : Axis(chart) {}

  ZVAxisClasstag axisClass() const override { return static_cast<ZVAxisClasstag>(AxisClass::Date); }
  bool unitMode() const override { return true; }
  void setup() override;
  double scaleValue(double value) const override;
  int tickOffset(double value) const override;
  int majorIntervalWidth() const override;
  /// The axis's range in its base unit: days, months or years, so that a slot is one unit, as on a category axis.
  double unitCount() const override;

  double dataMinValue();
  double dataMaxValue();
  int numDataPoints();

  TimeUnit baseUnit() const { return static_cast<TimeUnit>(baseTimeUnit); }

protected:
  void createIntervalTicks(std::vector<AxisTick>& ticks) override;
  void createTickLabels(std::vector<TickLabel>& labels) override;

private:
  void calcMinMax();
  void sortCategories();
  void fitIntervalsToTickLimit();
  /// The date of an axis value, and the axis value of a date.
  CalendarDate dateOf(double value) const;
  double valueOf(const CalendarDate& date) const;
  /// Where a value sits: at its unit's start, or in its middle with labels between the ticks.
  double plotted(double value) const;
  double middleOf(double value) const;

  double dataMin_ = 0, dataMax_ = 0;
  int dataCount_ = 0;
  bool found_ = false;
  zvt::SettableValue<double> rememberedMax_;
};

}  // namespace charttovect
