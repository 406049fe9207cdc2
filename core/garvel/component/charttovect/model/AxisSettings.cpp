/*
 * Turns the collected settings of one axis block into an axis of the chart. createAxis makes the
 * axis, applies the flags, and then hands over the values that are still set, so whatever was not
 * given keeps the axis' own default. The flags come first because they can also discard collected
 * values.
 */
#include "garvel/component/charttovect/model/AxisSettings.h"

#include "garvel/component/charttovect/Chart.h"
#include "garvel/component/charttovect/axis/NumericAxis.h"

namespace charttovect {

namespace {

constexpr float Pi = 3.1415927f;
constexpr float HalfTurnDegrees = 180;

void applyTickStyle(TickStyle& style, const zvt::SettableValue<unsigned int>& perTick,
                    const zvt::SettableValue<unsigned int>& perLabel, const zvt::SettableValue<ZVChartTicktag>& type,
                    const zvt::SettableValue<zvt::Pen>& tickPen, const zvt::SettableValue<zvt::Pen>& gridPen) {
  // An interval count of 0 is raised to 1, so a tick stands at least one interval from the next;
  // the label count below is passed on unchanged, 0 included.
  if (perTick.isSet()) style.intervalsPerTick = perTick.value() == 0 ? 1 : perTick.value();
  if (perLabel.isSet()) style.ticksPerLabel.set(perLabel.value());
  type.applyTo(style.tickType);
  if (tickPen.isSet()) style.tickPen.set(tickPen.value());
  if (gridPen.isSet()) style.gridPen.set(gridPen.value());
}

}  // namespace

Axis& AxisSettings::createAxis(Chart& chart) {
  Axis& axis = chart.createAxis(axisClass.value());
  axis.setAxisType(type);
  axis.setLabelData(labelData);
  if (flags.isSet()) {
    const unsigned int f = flags.value();
    // Null for an axis that is not numeric; log and percent then only cause a warning, and the
    // axis is built without them.
    auto* numeric = dynamic_cast<NumericAxis*>(&axis);
    // Log is tested first and wins when both bits are set, so an axis never gets log and percent
    // together from here.
    if ((f & AxisFlags::Log) != 0) {
      if (numeric != nullptr) {
        numeric->log = true;
        numeric->percent = false;
        numeric->base = 10.0;
      } else {
        chart.log.logWarning("Category and series axes may not have SOC_AXISTYPE_LOG set");
      }
    } else if ((f & AxisFlags::Percent) != 0) {
      if (numeric != nullptr) {
        numeric->percent = true;
        numeric->log = false;
      } else {
        chart.log.logWarning("Category and series axes may not have SOC_AXISTYPE_PERCENT set");
      }
    }
    if ((f & AxisFlags::Reversed) != 0) axis.setReversed(true);
    if ((f & AxisFlags::LabelsBetween) != 0) axis.setLabelPosBetweenTicks(true, false);
    if ((f & AxisFlags::CircularGrid) != 0) axis.circularGrid = true;
    if ((f & AxisFlags::Hidden) != 0) axis.hidden = true;
    // Once a flags message has come, a collected value counts only if its bit is set too: flags of
    // 0x4 keep min and drop max. Without a flags message all collected values stand. This clears
    // the settings themselves, so it has to run before the isSet tests below.
    const auto keepIf = [f](unsigned int bit, auto& value) {
      if ((f & bit) == 0) value.clear();
    };
    keepIf(AxisFlags::MinGiven, min);
    keepIf(AxisFlags::MaxGiven, max);
    keepIf(AxisFlags::MajorPerTickGiven, majorIntervalsPerTick);
    keepIf(AxisFlags::MinorPerTickGiven, minorIntervalsPerTick);
    keepIf(AxisFlags::MajorGiven, majorInterval);
    keepIf(AxisFlags::MinorGiven, minorInterval);
    keepIf(AxisFlags::MajorPerLabelGiven, majorTicksPerLabel);
    keepIf(AxisFlags::MinorPerLabelGiven, minorTicksPerLabel);
  }
  crossType.applyTo(axis.crossType);
  baseTimeUnit.applyTo(axis.baseTimeUnit);
  majorTimeUnit.applyTo(axis.majorTimeUnit);
  minorTimeUnit.applyTo(axis.minorTimeUnit);
  if (min.isSet()) axis.setMinValue(min.value(), false);
  if (max.isSet()) axis.setMaxValue(max.value(), false);
  if (majorInterval.isSet()) axis.setMajorInterval(majorInterval.value(), false);
  if (minorInterval.isSet()) axis.setMinorInterval(minorInterval.value(), false);
  applyTickStyle(axis.majorStyle, majorIntervalsPerTick, majorTicksPerLabel, majorTickType, majorTickPen, majorGridPen);
  applyTickStyle(axis.minorStyle, minorIntervalsPerTick, minorTicksPerLabel, minorTickType, minorTickPen, minorGridPen);
  if (position.isSet()) axis.setAxisPosition(position.value());
  if (numberFormat.isSet()) axis.labelFormat = static_cast<int>(numberFormat.value());
  // Degrees become radians: 90 gives 90 * Pi / 180, about 1.571.
  if (labelAngle.isSet()) axis.labelAngle.set(static_cast<float>(labelAngle.value()) * Pi / HalfTurnDegrees);
  displayUnits.applyTo(axis.displayUnits);
  autoDisplayUnits.applyTo(axis.autoDisplayUnits);
  displayUnitFlag.applyTo(axis.displayUnitFlag);
  // A display-unit style takes precedence for the tick labels, and the text style is used for them
  // only without one. The axis style below gets the text style in either case.
  if (displayUnitStyleSet) {
    axis.tickLabelStyle.copy(displayUnitStyle, true);
  } else if (textStyleSet) {
    copyCharacterStyle(axis.tickLabelStyle, axisStyle);
  }
  if (textStyleSet) copyCharacterStyle(axis.axisStyle, axisStyle);
  // The pen is dereferenced without a test, so penSet may be true only while axisStyle holds a
  // pen.
  if (penSet) axis.axisStyle.setPen(*axisStyle.pen());
  return axis;
}

}  // namespace charttovect
